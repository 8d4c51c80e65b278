/*
 * Wraps the social service for the game: its start, the login and the pictures. A login runs from
 * DoLoginFB through OnLoginResult to OnProfileResult, which stores the profile and announces
 * success; a step that fails goes to Abandon instead. The two flags given to DoLoginFB travel
 * along the whole chain, so that listeners know how the login began. The profile is static and
 * shared, and LoadImageFacebook takes the player's own id from it.
 */
#include "economy/social/FacebookManager.h"

#include "BuildSettings.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/scene/Persistent.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/util/Tags.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"

#include <fmt/format.h>

using engine::Bind;
using platform::Social;

namespace {

constexpr int ownPictureSide = 256;
constexpr int otherPictureSide = 128;
constexpr std::int64_t secondsPerDay = 86400;

} // namespace

// The id is encoded so that its characters cannot change the path or the query. `side` fills both
// width and height.
std::string FacebookManager::PictureAddress(const std::string& id, int side)
{
    return fmt::format("{0}{1}/picture?type=square&width={2}&height={2}&access_token={3}",
                       BuildSettings::SocialGraphAddress, engine::PercentEncode(id), side,
                       ConstantsApp::ACCESS_TOKEN_FB);
}

void FacebookManager::OnCreate()
{
    if (!engine::BecomeKeptInstance(instance, *this)) return;
    GetNode().tag = Tags::FacebookManager;
    Activate();
}

void FacebookManager::OnApplicationFocus(bool focus)
{
    if (focus) Activate();
}

// Runs at creation and each time the game regains focus. The first call normally finds the service
// not ready and starts it; the callback checks again, since it does not take the start for a
// success. The second callback stops game time while the service hides the game.
void FacebookManager::Activate()
{
    if (Social::Get().IsInitialized()) return Social::Get().ActivateApp();
    const auto activate = [] {
        if (Social::Get().IsInitialized()) Social::Get().ActivateApp();
    };
    Social::Get().Initialize(Bind(this, activate),
                             [](bool gameVisible) { engine::Time::SetScale(gameVisible ? 1 : 0); });
}

void FacebookManager::DoLoginFB(bool fromLoginMenu, bool autologin)
{
    if (!Social::Get().IsInitialized()) return;
    Social::Get().LogIn(perms, Bind(this, [=, this](const Social::Result& result) {
                            OnLoginResult(result, fromLoginMenu, autologin);
                        }));
}

void FacebookManager::OnLoginResult(const Social::Result& result, bool fromLoginMenu, bool autologin)
{
    // Tested before the general failure, which would otherwise take a cancelled login as well. It
    // applies only while no token is held.
    if (!isFBLoggedIn() && result.cancelled)
        return Abandon("cancelled", OnCanceledAuthFacebookLogin, autologin);
    if (!isFBLoggedIn() || engine::Contains(result.raw, "error"))
        return Abandon(result.error, OnFailAuthFacebookLogin, autologin);

    // Emptied before the request, so that a failure does not leave an earlier player's profile
    // behind.
    profile.clear();
    Social::Get().GetGraph(
        "me?fields=id,name,first_name,last_name",
        Bind(this, [=](const Social::Result& reply) { OnProfileResult(reply, fromLoginMenu, autologin); }));
}

void FacebookManager::OnProfileResult(const Social::Result& result, bool fromLoginMenu, bool autologin)
{
    // Asked for again, as the token may have gone while the profile was on its way, and the
    // success event needs one.
    const auto token = GetCurrentAccessToken();
    if (!result.error.empty() || !token) return Abandon(result.error, OnFailAuthFacebookLogin, autologin);
    try {
        profile = DeserializeJSONProfile(result.raw);
    } catch (const std::exception& error) {
        return Abandon(error.what(), OnFailAuthFacebookLogin, autologin);
    }
    // From here to the event the order matters: listeners must find the shared profile data and
    // the flag already up to date.
    Globals::FB_OBJ = ToText(Json(profile));
    HandleAnalytics::FBLogin("success");
    dataProfileTaken = true;
    User::UpdateDataUserFacebook(profile);
    OnSuccessAuthFacebookLogin.Raise(profile, *token, fromLoginMenu, autologin);
}

// Common end of failed and cancelled logins. It logs out before raising the event, so that a
// listener starting another login does not meet the old session.
void FacebookManager::Abandon(const std::string& reason, const engine::Event<bool>& outcome, bool autologin)
{
    HandleAnalytics::FBLogin(reason);
    LogOutFB();
    outcome.Raise(autologin);
}

void FacebookManager::LoadImageFacebook(bool isUser, const std::string& idFbFoe, engine::Ref<ui::Image> img)
{
    // Prefers the profile of this session's login and falls back on the id stored for the user.
    const std::string ownId = profile.contains("id") ? profile.at("id") : User::USER_ID_FB;
    if (isUser && ownId.empty()) return;

    const std::string address =
        isUser ? PictureAddress(ownId, ownPictureSide) : PictureAddress(idFbFoe, otherPictureSide);
    // `img` is tested when the picture arrives, not when it is asked for. After a failure the
    // image gets the placeholder, while the event carries the empty picture so that listeners can
    // tell.
    Social::Get().LoadPicture(address, Bind(this, [isUser, img](const engine::Sprite& picture) {
                                  if (img)
                                      img->sprite = picture
                                                        ? picture
                                                        : engine::LoadSprite(UI_Manager::AVATAR_PLACEHOLDER);
                                  OnLoadPictureCallback.Raise(picture, isUser);
                              }));
}

// `onDone` is passed on without Bind, so the caller has to see that whatever it captures is still
// there when the picture comes.
void FacebookManager::FetchProfileImageForUserId(const std::string& userId,
                                                 std::function<void(engine::Sprite)> onDone)
{
    Social::Get().LoadPicture(PictureAddress(userId, otherPictureSide), std::move(onDone));
}

void FacebookManager::LogOutFB()
{
    if (isFBLoggedIn()) Social::Get().LogOut();
}

std::optional<FacebookManager::AccessToken> FacebookManager::GetCurrentAccessToken()
{
    return Social::Get().CurrentToken();
}

bool FacebookManager::IsExpireAccessToken()
{
    const auto token = GetCurrentAccessToken();
    // Integer division rounds down to a whole day: 200000 becomes 172800. A token expiring at
    // 172800 then counts as expired, one at 172801 does not.
    const std::int64_t midnight = engine::Time::WallSeconds() / secondsPerDay * secondsPerDay;
    return !token || token->expirationTime <= midnight;
}

FacebookManager::Profile FacebookManager::DeserializeJSONProfile(std::string_view json)
{
    return Util::DeserializeJSONProfile(json);
}
