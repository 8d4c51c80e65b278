/*
 * Takes one rewarded video from request to result. PrepareVideoReward clears the previous request,
 * subscribes to the relayed events of HandleAds and starts the load. After that either OnFailed
 * ends the request, or OnClosed and OnEarned settle whether the wait overlay closes. Handlers are
 * static subscriptions, so each request must begin by removing the old ones.
 */
#include "economy/ads/HandleVideoReward.h"

#include "economy/ads/HandleAds.h"
#include "engine/scene/Persistent.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

namespace {

constexpr float afterVideoDelay = 0.4f;

} // namespace

void HandleVideoReward::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void HandleVideoReward::PrepareVideoReward(const std::string& typeReward)
{
    // Whatever is left of the video before would end this one's subscription.
    CancelInvoke(&HandleVideoReward::DeferredClosePopUpLoading);
    StopWatchingVideo();
    // May still be subscribed after an earned reward, because OnEarned cancels the call that would
    // have removed it.
    HandleAds::OnEventUserEarnedVideoReward.RemoveAll(this);

    uiManager = Util::Get_UI_Manager();
    uiManager->OpenWaitOverlay();
    HandleAds::OnEventFailedLoadVideoReward.Add(this, &HandleVideoReward::OnFailed);
    HandleAds::OnEventFailedShowVideoReward.Add(this, &HandleVideoReward::OnFailed);
    HandleAds::OnEventCloseVideoReward.Add(this, &HandleVideoReward::OnClosed);
    HandleAds::OnEventUserEarnedVideoReward.Add(this, &HandleVideoReward::OnEarned);
    // Comes last, so that even a failure reported at once finds its handlers.
    HandleAds::instance->LoadVideoReward(typeReward);
}

void HandleVideoReward::OnFailed(const std::string&)
{
    StopWatchingVideo();
    HandleAds::OnEventUserEarnedVideoReward.RemoveAll(this);
    if (uiManager) uiManager->ClosePopUpLoading();
    Invoke(&HandleVideoReward::CreatePopUpError, afterVideoDelay);
}

// Some networks report the reward a moment after the close.
void HandleVideoReward::OnClosed(const std::string&)
{
    StopWatchingVideo();
    // The reward subscription stays for these 0.4 seconds. If nothing arrives, the video counts as
    // skipped and the overlay closes.
    Invoke(&HandleVideoReward::DeferredClosePopUpLoading, afterVideoDelay);
}

void HandleVideoReward::OnEarned(const std::string& typeReward)
{
    // A reward that follows the close in time stops the pending closing, so the overlay stays up
    // for the requester.
    CancelInvoke(&HandleVideoReward::DeferredClosePopUpLoading);
    OnEventUserEarnedVideoReward.Raise(typeReward);
}

// Leaves the reward subscription alone, since OnClosed must still be able to receive a late
// reward.
void HandleVideoReward::StopWatchingVideo()
{
    HandleAds::OnEventFailedLoadVideoReward.RemoveAll(this);
    HandleAds::OnEventFailedShowVideoReward.RemoveAll(this);
    HandleAds::OnEventCloseVideoReward.RemoveAll(this);
}

void HandleVideoReward::CreatePopUpError()
{
    if (uiManager) uiManager->ShowAttention("FAIL_VIDEO_REWARD", "failVideoReward");
}

void HandleVideoReward::DeferredClosePopUpLoading()
{
    if (uiManager) uiManager->ClosePopUpLoading();
    HandleAds::OnEventUserEarnedVideoReward.RemoveAll(this);
}
