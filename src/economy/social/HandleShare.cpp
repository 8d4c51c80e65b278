/*
 * Builds an invitation from a translated text and the player's id, opens the share sheet on the
 * next frame, and reports the outcome to analytics; an empty translation stops it at the start.
 */
#include "economy/social/HandleShare.h"

#include "economy/analytics/HandleAnalytics.h"
#include "state/User.h"
#include "state/config/RemoteTexts.h"

using platform::ShareSheet;

void HandleShare::InviteAFriend()
{
    const std::string text = RemoteTexts::Translate(RemoteTexts::TEXT_SHARER);
    if (!text.empty()) StartRoutine(Share(text + User::PROFILE_ID));
}

engine::Routine HandleShare::Share(std::string invitation)
{
    co_await engine::NextFrame();
    ShareSheet::Get().Share(invitation, engine::Bind(this, &HandleShare::ShareResult));
}

void HandleShare::ShareResult(ShareSheet::Result result, const std::string& shareTarget)
{
    if (shareTarget.empty()) return;
    constexpr const char* resultNames[] = {"Unknown", "Shared", "NotShared"};
    // A target "app/activity" becomes "app"; without a slash, `find` gives npos and the whole
    // target stays.
    const std::string app = shareTarget.substr(0, shareTarget.find('/'));
    HandleAnalytics::ResultShare(resultNames[int(result)], app.empty() ? "NotShared" : app);
}
