/*
 * Handles the three ways out of having no heart: the store, a video or closing. A watched video
 * raises an event, which triggers the backend request for the heart; success plays a short
 * animation and reopens the city the player came from. Closing undoes what opening changed on the
 * map.
 */
#include "story/level/PopUpNoHearts.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/ads/HandleVideoReward.h"
#include "economy/ads/VideoReward.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"
#include "story/UI_ManagerStory.h"
#include "story/map/TopBarStoryMode.h"

namespace {

constexpr float heartSize = 120;
constexpr float heartPopTime = 0.6f, reopenDelay = 1.6f;

} // namespace

void PopUpNoHearts::Build(engine::Node& root)
{
    auto [popUp, content, title, btClose] = view::Dialog<PopUpNoHearts>(root, "TITLE_NO_HEARTS");
    btClose->OnClick.Clear();
    popUp.btClose = btClose.OnClick(popUp, &PopUpNoHearts::PressBtClose);
    popUp.GO_Haert = ui::Picture(content, "Items/heart_empty").Size(heartSize);
    ui::Text(content, theme::body, Tr("MESSAGE_NO_HEARTS")).Centered();
    popUp.btVideo = ui::TextButton(content, "btVideo", theme::primaryButton, Tr("WATCH_VIDEO"), "Icons/video")
                        .OnClick(popUp, &PopUpNoHearts::PressBtVideo);
    popUp.btStore = ui::TextButton(content, "btStore", theme::secondaryButton, Tr("SHOP"), "Icons/store")
                        .OnClick(popUp, &PopUpNoHearts::PressBtStore);
}

void PopUpNoHearts::OnStart()
{
    // A video takes the focus away, and the map must still be there after it.
    UI_ManagerStory::instance->enableExitForFocus = false;
    // The field is static, so without a payload it keeps its former value.
    if (const int* level = Payload<int>()) fromLevel = *level;
}

void PopUpNoHearts::ClosePopUp()
{
    // Every way out ends here, so a reward that arrives later no longer reaches this pop-up, and
    // the map may again exit on lost focus.
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    UI_ManagerStory::instance->enableExitForFocus = true;
    PopUp::ClosePopUp();
}

void PopUpNoHearts::PressBtStore()
{
    // Ignores presses during a transition, so that the store is not opened twice.
    if (IsTransitioning()) return;
    HandleAnalytics::PopUpNoHearts("btStore");
    UI_ManagerStory::instance->OpenStore();
    ClosePopUp();
}

void PopUpNoHearts::PressBtClose()
{
    HandleAnalytics::PopUpNoHearts("btClose");
    ClosePopUp();
}

void PopUpNoHearts::PressBtVideo()
{
    // Checked before the video starts, because the heart itself is granted by the backend
    // afterwards.
    if (!BCConfig::Available()) return;
    HandleAnalytics::PopUpNoHearts("btVideo");
    // Removing first keeps a single subscription when the player presses again after an abandoned
    // video.
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    HandleVideoReward::OnEventUserEarnedVideoReward.Add(this, &PopUpNoHearts::OnUserRewardAds);
    HandleVideoReward::instance->PrepareVideoReward(VideoReward::STORY);
}

void PopUpNoHearts::OnUserRewardAds(const std::string& typeReward)
{
    // The event is shared by all kinds of video reward, so other kinds are passed over and the
    // subscription stays.
    if (typeReward != VideoReward::STORY) return;
    // Dropped before the request, so one video asks for one heart.
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    BrainCloudServices::OnSuccessVideoRewardHeart.Add(this, &PopUpNoHearts::CallbackSuccessVideoReward);
    BrainCloudServices::OnFailVideoRewardHeart.Add(this, &PopUpNoHearts::CallbackFailVideoReward);
    BrainCloudServices::instance->VideoRewardHeart(JsonStringServices::FormatJsonVideoRewardHeart());
}

void PopUpNoHearts::EndHeartRequest()
{
    // Both answers are unsubscribed whichever came, which leaves a later try with a single pair of
    // handlers.
    BrainCloudServices::OnSuccessVideoRewardHeart.RemoveAll(this);
    BrainCloudServices::OnFailVideoRewardHeart.RemoveAll(this);
    CloseWaitOverlay();
}

void PopUpNoHearts::CallbackSuccessVideoReward()
{
    EndHeartRequest();
    // The city reopens by itself after the delay, so no button may close the pop-up or start
    // another video meanwhile.
    btStore->interactable = btVideo->interactable = btClose->interactable = false;
    GO_Haert->sprite = engine::LoadSprite("Items/heart");
    // The ease overshoots full size before it settles. The pop takes 0.6 of the 1.6 seconds, so
    // the full heart stays in view for about one second.
    Animate({.duration = heartPopTime, .ease = engine::Ease::OutBack},
            [this](float t) { GO_Haert->GetNode().SetLocalScale(t); });
    Invoke(&PopUpNoHearts::OpenPopUpLevel, reopenDelay);
}

void PopUpNoHearts::CallbackFailVideoReward(int, const std::string&)
{
    EndHeartRequest();
    ShowAttention("ERROR_VIDEO", "errorPopUpHeartsReward");
}

void PopUpNoHearts::OpenPopUpLevel()
{
    // Shows the won heart in the top bar before the city opens over the map.
    UI_ManagerStory::instance->topBar->currencies.barHearts->SetTextCoins(1);
    UI_ManagerStory::instance->OpenPopUpLevelFromNoHearts(fromLevel);
    ClosePopUp();
}
