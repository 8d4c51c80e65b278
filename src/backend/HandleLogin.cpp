/*
 * Chooses how to log in from the saved settings, sends the request and publishes the outcome
 * through static events. Initialize takes the device's identity or, if a social login is recorded,
 * the Facebook one, going through Facebook's own login first when the token has expired. Both
 * authentications meet in AcceptLogin, which checks the reply before it changes the login state.
 * Attaching Facebook to the current profile has callbacks of its own, one of which can start the
 * whole login again.
 */
#include "backend/HandleLogin.h"

#include "BuildSettings.h"
#include "backend/ErrorCodes.h"
#include "backend/queue/HandleQueue.h"
#include "backend/typed/AuthParsers.h"
#include "economy/social/FacebookManager.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/backend/BackendClient.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Changes.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"

#include <spdlog/spdlog.h>

using engine::Settings;
using platform::BackendClient;

namespace {

constexpr int installationNumbers = 300000;
constexpr float tournamentPopUpDelay = 0.8f;

Json DescribeDevice()
{
    return {{"authType", "PR"},
            {"lastDeviceId", engine::DataFolder::DeviceId()},
            {"lastPlatf", Util::PlatformValue()},
            {"localTime", Util::StrDateUTC_FromDateTime(Util::Now())},
            {"lastVersion", std::to_string(ConstantsApp::VERSION_INT)}};
}

// Sets memory and storage together, because InitialStateLoginFB reloads the global from storage at
// each Initialize.
void SetLoggedFB(bool social)
{
    Globals::LOGGEDFB = social;
    Settings::SetInt(UserLocalData::KEY_IS_LOGGED_FB, social);
}

// Both readings must succeed before either stores anything.
bool IsReadableLogin(const std::string& responseData)
{
    try {
        const Json reply = ParseJson(responseData);
        // The result is dropped: this reading and the check below run only for the exception that
        // a bad reply raises.
        User::ReadUserData(JsonView(reply)["data"], 0);
        Tessavo::Parser::AuthParser::Check(JsonView(reply)["data"]);
        return engine::IsPlainName(BackendClient::Get().ProfileId());
    } catch (const JsonError& error) {
        spdlog::error("Unreadable login reply: {}", error.what());
        return false;
    }
}

void OnSocialLogin(const FacebookManager::Profile& profile, const FacebookManager::AccessToken& token, bool,
                   bool)
{
    // A profile without "first_name" gives an empty name, which becomes "Player" if the identity
    // is then attached.
    HandleLogin::CallbackSuccessAuthFacebookLogin(
        {token.userId, token.tokenString, profile.contains("first_name") ? profile.at("first_name") : ""});
}

// Only this class starts social logins, so one subscription serves them all.
void ListenToSocialLogins()
{
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    FacebookManager::OnSuccessAuthFacebookLogin.Add(&OnSocialLogin);
    FacebookManager::OnFailAuthFacebookLogin.Add(&HandleLogin::CallbackFailAuthFacebookLogin);
    FacebookManager::OnCanceledAuthFacebookLogin.Add(&HandleLogin::CallbackCanceledAuthfacebookLogin);
}

} // namespace

void HandleLogin::Initialize()
{
    // Static, so it is built at the first call, before a request goes out, and lives until the
    // program ends.
    static Tessavo::Parser::AuthParsers typedParser;

    Globals::LOGGED = false;
    // Must be read before the block below writes the key. That key also keeps the random number
    // from being drawn again at later starts.
    Globals::FIRST_TIME = !Settings::Has(UserLocalData::KEY_FIRST_OPEN);
    if (Globals::FIRST_TIME) {
        SetLoggedFB(false);
        Settings::SetInt(UserLocalData::KEY_FIRST_OPEN, 1);
        Settings::SetString(UserLocalData::KEY_RANDOM,
                            std::to_string(engine::Random::Below(0, installationNumbers)));
    }
    InitialStateLoginFB();
    if (!Globals::LOGGEDFB) return DeviceAuthentication(Globals::FIRST_TIME);
    // The result returns through OnSocialLogin. LOGGEDFB is still true by then, so the new token
    // authenticates and isn't attached.
    if (FacebookManager::IsExpireAccessToken()) return LoginWithFacebook(true, true);
    const FacebookManager::AccessToken token = *FacebookManager::GetCurrentAccessToken();
    FB_BrainCloudAuthentication({token.userId, token.tokenString}, true);
}

void HandleLogin::LoginWithFacebook(bool fromLoginMenu, bool autologin)
{
    ListenToSocialLogins();
    if (FacebookManager::instance) FacebookManager::instance->DoLoginFB(fromLoginMenu, autologin);
}

void HandleLogin::InitialStateLoginFB()
{
    Globals::LOGGEDFB = Settings::GetInt(UserLocalData::KEY_IS_LOGGED_FB) == 1;
}

void HandleLogin::DeviceAuthentication(bool firstLogin)
{
    const std::string& deviceId = engine::DataFolder::DeviceId();
    if (deviceId == "n/a") return spdlog::warn("DEVICE ID NOT SUPPORTED");
    Json extra = DescribeDevice();
    // Sent as the texts "True" and "False", not as JSON booleans.
    extra["firstLogin"] = firstLogin ? "True" : "False";
    BackendClient::Get().Authenticate({"Email", deviceId, BuildSettings::DevicePassword}, true, extra,
                                      OnSuccess_AuthenticatePR, OnError_Authenticate);
}

void HandleLogin::FB_BrainCloudAuthentication(const SocialLogin& login, bool autoLogin)
{
    User::USER_ID_FB = login.userId;
    const BackendClient::Identity identity{"Facebook", login.userId, login.accessToken};
    if (autoLogin)
        return BackendClient::Get().Authenticate(identity, true, DescribeDevice(), OnSuccess_AuthenticateFB,
                                                 OnError_Authenticate);
    // Name and avatar go only with an attachment. A user id of 123 gives the avatar "fb_123".
    const Json extra{{"name", login.firstName.empty() ? "Player" : login.firstName},
                     {"avatar", "fb_" + login.userId}};
    BackendClient::Get().AttachIdentity(identity, extra, OnSuccess_AttachFB, OnError_Attach);
}

void HandleLogin::CallbackSuccessAuthFacebookLogin(const SocialLogin& login)
{
    // The recorded state decides here: true authenticates with the identity, false attaches it to
    // the current profile.
    FB_BrainCloudAuthentication(login, Globals::LOGGEDFB);
}

void HandleLogin::CallbackFailAuthFacebookLogin(bool autologin)
{
    ReportSocialFailure(autologin, ErrorCodes::LOGIN_FB_ERROR);
}

void HandleLogin::CallbackCanceledAuthfacebookLogin(bool autologin)
{
    ReportSocialFailure(autologin, ErrorCodes::CANCEL_LOGIN_FB);
}

// A failed automatic login counts as a failed authentication and so uses up the first attempt.
// After a press of the button only the social error code is raised, and the attempt flag stays as
// it is.
void HandleLogin::ReportSocialFailure(bool autologin, int errorCode)
{
    if (autologin)
        OnError_Authenticate({ErrorCodes::ERROR, ErrorCodes::ERROR, ""});
    else
        OnErrorLoginFacebook.Raise(errorCode);
}

void HandleLogin::ForceReLoginWithFacebook()
{
    Settings::Delete("FIREBASE_TOKEN");
    firstAttemptAuth = true;
    // The coming login is handled as a first one; the table does not start over.
    if (const auto manager = Util::Get_UI_Manager();
        manager && engine::Scenes::ActiveName() != ConstantsApp::TABLE_SCENE) {
        // Removed first, so that adding them again doesn't leave the manager listening twice.
        manager->RemoveListenerAuthPhase();
        manager->AddListenerAuthPhase();
    }
    // Has to come before Initialize, which reloads this setting and would otherwise log in with
    // the device again.
    SetLoggedFB(true);
    Initialize();
}

// A ban arrives inside a reply that otherwise counts as a success, as 406 in the "status" of
// "data".
bool HandleLogin::IsBanned(const std::string& response)
{
    const Json reply = ParseJson(response);
    return JsonView(reply)["data"]["status"].AsInt() == ErrorCodes::BANNED;
}

void HandleLogin::OnSuccess_AuthenticatePR(const std::string& responseData)
{
    AcceptLogin(responseData, false);
}

void HandleLogin::OnSuccess_AuthenticateFB(const std::string& responseData)
{
    AcceptLogin(responseData, true);
}

// The ban is looked for first and reported with its own status. Next the reply must prove
// readable, and only then are the queue, the globals and the user's data set. The success event
// comes last, so its listeners find all of that in place.
void HandleLogin::AcceptLogin(const std::string& responseData, bool social)
{
    if (IsBanned(responseData)) return OnError_Authenticate({ErrorCodes::BANNED, 0, ""});
    if (!IsReadableLogin(responseData)) {
        BackendClient::Get().ResetAuthentication(); // so that the attempts go on
        return OnError_Authenticate({ErrorCodes::ERROR, ErrorCodes::ERROR, ErrorCodes::FormatText});
    }
    HandleQueue::instance->InitialisePersistentQueue();
    Globals::LOGGED = true;
    if (social) SetLoggedFB(true);
    User::ACCOUNT_DETAILS = responseData;
    User::ParseLoginDetails(responseData, tournamentPopUpDelay);
    OnSuccessAuth.Raise(responseData, firstAttemptAuth);
}

// The event gets the flag before it is cleared: the first failure reports true, later ones false,
// until ForceReLoginWithFacebook sets it again.
void HandleLogin::OnError_Authenticate(const platform::CallError& error)
{
    OnFailAuth.Raise(error.status, error.reason, error.message, firstAttemptAuth);
    firstAttemptAuth = false;
}

void HandleLogin::OnSuccess_AttachFB(const std::string&)
{
    SetLoggedFB(true);
    OnSuccessAttachFB.Raise();
}

void HandleLogin::OnError_Attach(const platform::CallError& error)
{
    // The identity belongs to another profile, so the player is moved to that one and no failure
    // is raised. A duplicate identity only clears the social mark and is still reported below.
    if (error.reason == ErrorCodes::SWITCHING_PROFILE) return ForceReLoginWithFacebook();
    if (error.reason == ErrorCodes::DUPLICATE_IDENTITY) SetLoggedFB(false);
    // Only the player's own press attaches, so the player is always told.
    OnFailAttachFB.Raise(true, error.reason);
}
