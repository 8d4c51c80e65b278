/*
 * Lays out the three balance bars and rewrites all of them from the user's current values, both
 * when the row is enabled and when the user data reports an update.
 */
#include "economy/widgets/BalanceBars.h"

#include "shell/widgets/BarCoins.h"
#include "state/User.h"

ui::Piece<ui::Box> BalanceBars::Build(ui::Parent parent)
{
    const auto row = ui::Row(parent, theme::gap).Name("balances").Justify(ui::Justify::Center);
    BalanceBars& bars = row.Node().Add<BalanceBars>();
    bars.coinsBar = BarCoins::Build(row, BarCoins::TYPE_COINS::COINS);
    bars.gemsBar = BarCoins::Build(row, BarCoins::TYPE_COINS::GEMS);
    bars.heartsBar = BarCoins::Build(row, BarCoins::TYPE_COINS::HEARTS);
    return row;
}

void BalanceBars::OnCreate()
{
    // Touches no bar yet, because `Build` assigns the three references only after it has added
    // this component.
    User::OnUpdateDataUser.Add(this, &BalanceBars::UpdateUserData);
}

void BalanceBars::UpdateUserData()
{
    coinsBar->SetTextCoins(USER_COINS::BALANCE);
    gemsBar->SetTextCoins(USER_GEMS::BALANCE);
    heartsBar->SetTextCoins(User::HEARTS);
}
