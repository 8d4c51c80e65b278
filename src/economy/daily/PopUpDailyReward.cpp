/*
 * Runs the daily prize dialog and brings the balances up to date. OnStart arms two independent
 * paths: a delayed currency request, whose reply updates the home screen and ends its own
 * subscriptions, and the calendar's event, which closes the dialog.
 */
#include "economy/daily/PopUpDailyReward.h"

#include "backend/BrainCloudServices.h"
#include "economy/daily/DailyRewardManager.h"
#include "screens/home/HomeMenu.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float currencyDelay = 2.5f;

} // namespace

void PopUpDailyReward::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopUpDailyReward>(root, "TEXT_DAILY_PRIZE");
    btClose.Hidden();
    DailyRewardManager::Build(content, menu.canvasGroup);
}

void PopUpDailyReward::OnStart()
{
    DailyRewardManager::OnReadyForClose.Add(this, &PopUpDailyReward::ReadyForClose);
    Invoke(&PopUpDailyReward::CallGetCurrency, currencyDelay);
}

// Subscribes before asking, so that no reply can come before there is a listener. Either outcome
// removes both subscriptions; a failure leaves the balances as they were.
void PopUpDailyReward::CallGetCurrency()
{
    BrainCloudServices::OnSuccessGetCurrency.Add(this, &PopUpDailyReward::SuccessGetCurrency);
    BrainCloudServices::OnFailGetCurrency.Add(this, &PopUpDailyReward::StopListening);
    BrainCloudServices::instance->GetCurrency();
}

void PopUpDailyReward::SuccessGetCurrency()
{
    StopListening();
    if (uiManager->homeMenu) uiManager->homeMenu->UpdateUserData();
}

void PopUpDailyReward::StopListening()
{
    BrainCloudServices::OnSuccessGetCurrency.RemoveAll(this);
    BrainCloudServices::OnFailGetCurrency.RemoveAll(this);
}

void PopUpDailyReward::ReadyForClose()
{
    DailyRewardManager::OnReadyForClose.RemoveAll(this);
    ClosePopUp();
}
