/*
 * Ties the buttons, the board, the rewarded video and the backend together. A press asks for a
 * video, its reward arms the drop button, and the landed prize is sent to the backend. The back
 * button is disabled from the drop until the board is restored, when the video button returns too.
 */
#include "economy/coindrop/PopUpCoinDrop.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/ads/HandleVideoReward.h"
#include "economy/coindrop/DropCoin.h"
#include "economy/widgets/GamePage.h"

using DropGame::GameController;

namespace {

constexpr float userInfoDelay = 1;

} // namespace

void PopUpCoinDrop::Build(engine::Node& root)
{
    auto [menu, whole] = view::BarePopUp<PopUpCoinDrop>(root);
    const view::Box page = view::GamePage(menu, whole, "TITLE_DROP_COIN");
    menu.navigationBar->RebindBack(menu, &PopUp::ClosePopUp);
    // The inner Build runs first, so the board enters the column before the buttons.
    menu.dropCoin = DropCoin::Build(page, GameController::Build(page, whole));
}

void PopUpCoinDrop::OnStart()
{
    DropCoin::OnPressBtReward.Add(this, &PopUpCoinDrop::OnPressBtVideoReward);
    GameController::OnStartDrop.Add(this, [this] { navigationBar->backButton->interactable = false; });
    GameController::OnEndDrop.Add(this, &PopUpCoinDrop::CallServiceCoinDropReward);
    GameController::OnRestoreDrop.Add(this, [this] {
        navigationBar->backButton->interactable = true;
        dropCoin->SetArmed(false);
    });
}

void PopUpCoinDrop::OnPressBtVideoReward()
{
    // Removed before it is added, so pressing again after an unfinished video leaves one handler
    // and not two.
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    HandleVideoReward::OnEventUserEarnedVideoReward.Add(this, &PopUpCoinDrop::OnUserRewardAds);
    HandleVideoReward::instance->PrepareVideoReward(VideoReward::DROP_COINS_GAME);
}

void PopUpCoinDrop::OnUserRewardAds(const std::string& typeReward)
{
    // The event serves other placements too; theirs are ignored and the handler stays in place for
    // this one.
    if (typeReward != VideoReward::DROP_COINS_GAME) return;
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    dropCoin->SetArmed(true);
    CloseWaitOverlay();
}

void PopUpCoinDrop::CallServiceCoinDropReward(const std::string& currency, const std::string& amount)
{
    // Both handlers are in place before the request goes out, and either answer removes both, so
    // the next drop starts without leftovers. Only success asks for the user's data, one second
    // later; a failure just ends the request.
    BrainCloudServices::OnSuccessLoadCoinDropReward.Add(this, [this](const std::string&) {
        EndRewardRequest();
        Invoke(&PopUpCoinDrop::GetUserInfo, userInfoDelay);
    });
    BrainCloudServices::OnFailLoadCoinDropReward.Add(this,
                                                     [this](int, const std::string&) { EndRewardRequest(); });
    BrainCloudServices::instance->CoinDropRewardEvent(
        JsonStringServices::FormatJsonCoinDropReward(currency, amount));
}

void PopUpCoinDrop::EndRewardRequest()
{
    BrainCloudServices::OnSuccessLoadCoinDropReward.RemoveAll(this);
    BrainCloudServices::OnFailLoadCoinDropReward.RemoveAll(this);
}

void PopUpCoinDrop::GetUserInfo()
{
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}
