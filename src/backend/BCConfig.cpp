/*
 * Keeps one backend object alive, lets it drive the client every frame, and repeats the login
 * attempt on a timer that does nothing while the player is logged in. Regaining the focus after a
 * long absence restarts that timer and forces a login behind a wait overlay.
 */
#include "backend/BCConfig.h"

#include "backend/HandleLogin.h"
#include "economy/reminders/AndroidLocalNotifications.h"
#include "engine/scene/Persistent.h"
#include "engine/time/Time.h"
#include "platform/backend/BackendClient.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

namespace {

constexpr float firstLoginDelay = 0.5f;
constexpr float forcedLoginDelay = 4;
constexpr float overlayAfterForcedLogin = 1;

} // namespace

platform::BackendClient& BCConfig::GetBrainCloud()
{
    return platform::BackendClient::Get();
}

bool BCConfig::Available()
{
    return instance && GetBrainCloud().IsAuthenticated();
}

void BCConfig::OnCreate()
{
    // A duplicate stops here, so that only the kept instance starts a login timer.
    if (!engine::BecomeKeptInstance(instance, *this)) return;
    APP_ID_BRAINCLOUD = GetBrainCloud().AppId();
    InvokeRepeating(&BCConfig::InitializeLogin, firstLoginDelay, TIME_UPDATE_LOGIN);
}

void BCConfig::Update()
{
    GetBrainCloud().Update();
}

void BCConfig::InitializeLogin()
{
    if (!Available()) HandleLogin::Initialize();
}

void BCConfig::ForceInitializeLogin()
{
    HandleLogin::Initialize();
    StartRoutine(ClosePopUpLoading(overlayAfterForcedLogin));
}

engine::Routine BCConfig::ClosePopUpLoading(float delay)
{
    co_await engine::Wait(delay);
    if (const auto manager = Util::Get_UI_Manager()) manager->ClosePopUpLoading();
}

void BCConfig::OnApplicationFocus(bool focus)
{
    const std::int64_t now = engine::Time::WallSeconds();
    if (!focus)
        lastTimestampFocus = now;
    else if (lastTimestampFocus != 0 && now - lastTimestampFocus > TIME_FOR_RECONNECT)
        RecoverConnection();
    OnChanegApplicationFocus.Raise(focus);
}

void BCConfig::RecoverConnection()
{
    if (const auto manager = Util::Get_UI_Manager()) manager->OpenWaitOverlay("RECOVERY_CONNECTION");
    // The old timer is dropped so that its next attempt cannot fall close to the forced one. The
    // forced login comes after 4 seconds, the overlay closes a second later, and the regular
    // attempts resume at 16.
    CancelInvoke(&BCConfig::InitializeLogin);
    InvokeRepeating(&BCConfig::InitializeLogin, TIME_UPDATE_LOGIN, TIME_UPDATE_LOGIN);
    Invoke(&BCConfig::ForceInitializeLogin, forcedLoginDelay);
    AndroidLocalNotifications::SendRemindersIfAllowed();
}
