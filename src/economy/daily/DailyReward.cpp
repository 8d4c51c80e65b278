/*
 * Draws one tile of the reward calendar and sets its look by status. Build reads the day's reward
 * from the configuration and creates all parts at once, with highlight and check mark unseen.
 * Initialize later only changes opacity and visibility, so it can be called again with another
 * status.
 */
#include "economy/daily/DailyReward.h"

#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "state/config/ConfigDailyReward.h"

namespace {

// A day past the end of the list gets a default reward; a negative day is not caught and must not
// be passed.
DataDailyReward RewardOf(int day)
{
    return day < std::ssize(ConfigDailyReward::listRewards) ? ConfigDailyReward::listRewards[day]
                                                            : DataDailyReward();
}

void AddAmount(ui::Parent column, const char* picture, int amount, float size)
{
    const auto row = ui::Row(column, 2).Justify(ui::Justify::Center);
    ui::Picture(row, picture).Size(size);
    ui::Text(row, theme::number, Util::InserThousandInToString(std::to_string(amount)))
        .FontSize(0.7f * size)
        .OneLine();
}

} // namespace

DailyReward& DailyReward::Build(ui::Parent row, int day, float height)
{
    const auto tile = ui::Stack(row).Name("day").Grow().Height(height);
    DailyReward& reward = tile.Node().Add<DailyReward>();
    // Set before the rewards are added, because IsOnlyCoins looks the reward up by this field.
    reward.day = day;
    ui::Picture(tile, "Daily/tile")->fit = ui::Image::Fit::Stretch;
    const auto today = ui::Picture(tile, "Daily/tile_today").Hidden();
    today->fit = ui::Image::Fit::Stretch;
    reward.goHighlight = today;

    const auto face = ui::Column(tile).Padding(theme::gapTiny);
    // Days count from 0 inside and from 1 on the tile.
    ui::Text(face, theme::strong, Tr("TEXT_DAY", {{"[%day]", day + 1}}))
        .FontSize(13)
        .Height(height / 5)
        .Centered()
        .OneLine();
    reward.canvasGroupReward = ui::Column(face).Grow().Justify(ui::Justify::Center);
    AddAmount(reward.canvasGroupReward, "Items/coin", RewardOf(day).coins, 0.29f * height);
    if (!reward.IsOnlyCoins())
        AddAmount(reward.canvasGroupReward, "Items/gem", RewardOf(day).gems, 0.29f * height);
    reward.canvasGroupMarker = ui::Icon(tile, "Icons/check", height / 2, theme::green)
                                   .Anchor(ui::anchor::Center, {0, -height / 10})
                                   .Alpha(0);
    return reward;
}

// Current shows the reward in full with the highlight, Expired dims it to 0.4 under the check
// mark, and ToRetire dims it without a mark.
void DailyReward::Initialize(DailyRewardStatus dayStatus)
{
    status = dayStatus;
    canvasGroupReward->alpha = status == DailyRewardStatus::Current ? 1 : ALPHA_RETIRED_NEXT;
    canvasGroupMarker->alpha = status == DailyRewardStatus::Expired ? 1 : 0;
    goHighlight->SetActive(status == DailyRewardStatus::Current);
}

bool DailyReward::IsOnlyCoins() const
{
    return RewardOf(day).gems <= 0;
}
