/*
 * Runs the search for an online opponent as a chain of timers and service events. A press leads,
 * after a short delay, to enabling the real-time channel, then to matchmaking, then to filling
 * `Globals::DATA_MATCH_CURRENT`, showing the opponent and loading the table. Two timers run beside
 * the chain: one asks for a bot, the other gives up. Failures on the way end in
 * `ErrorMultiplayer`, which undoes the search and enables the channel again.
 */
#include "online/match/MultiplayerMenu.h"

#include "backend/JsonStringServices.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "shell/UI_ManagerMain.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/OnlinePayloads.h"

#include <spdlog/spdlog.h>

using platform::CallError;
using Self = MultiplayerMenu;
using Service = BrainCloudServicesMulti;

namespace {

constexpr const char* versusPopUp = "PopChallengeRandom";
// The gap between the press and the search; a second press within it is ignored.
constexpr float searchDelay = 0.2f;
constexpr float reconnectDelay = 0.3f;
constexpr float wideScreenSlope = 0.56f;
constexpr int timedOutStatus = 103003;
constexpr int noMatchStatus = 1234345545;

} // namespace

void MultiplayerMenu::OnEnable()
{
    uiManager->bannerManager->CreateBannerAutopromo("multiplayerMenuBanner", containerAutopromo);
    GO_ContainerAnim->SetActive(true);
    if (const auto reminders = HandleLocalScheduledMessages::instance)
        reminders->CheckScheduledLocalMessage(HandleLocalScheduledMessages::REMIND_PERMISSION_NOTIFICATIONS);
}

void MultiplayerMenu::OnCloseStart()
{
    GO_ContainerAnim->SetActive(false);
    Menu::OnCloseStart();
}

void MultiplayerMenu::CorrectionCanvasScaler()
{
    MatchWideScreen(wideScreenSlope);
}

void MultiplayerMenu::PressBtFriends()
{
    const engine::Ref<Menu> friends = UI_Manager::ScreenOf(uiManager->GO_FriendsMenu);
    if (IsTransitioning() || !friends) return;
    friends->SetShowDirect(this);
    SwapTo(*friends);
}

void MultiplayerMenu::PressButtonPlay()
{
    if (IsTransitioning() || IsInvoking(&Self::CallbackMatchMaking)) return;
    User::BUSY_FOR_INVITE = true;
    // Clears the listeners and timers of an earlier search, which would otherwise act on the new
    // one as well.
    EndSearch();
    Invoke(&Self::CallbackMatchMaking, searchDelay);
}

// Leaves the timers running, so it can be used between two steps of one search; `EndSearch` stops
// both.
void MultiplayerMenu::DeregisterCallback()
{
    Service::OnSuccessEnableRTT.RemoveAll(this);
    Service::OnFailEnableRTT.RemoveAll(this);
    Service::OnSuccessMatchMaking.RemoveAll(this);
    Service::OnFailMatchMaking.RemoveAll(this);
}

void MultiplayerMenu::EndSearch()
{
    DeregisterCallback();
    CancelInvoke(&Self::CallMatchMakingBot);
    CancelInvoke(&Self::ErrorMultiplayerInvoke);
}

void MultiplayerMenu::CallbackMatchMaking()
{
    uiManager->OpenWaitOverlay("OPPONENT_SEARCHING");
    // Both timers start before the channel is enabled, so the time it takes to open counts towards
    // them.
    Invoke(&Self::CallMatchMakingBot, Service::TIMEOUT_FOR_BOT);
    Invoke(&Self::ErrorMultiplayerInvoke, Service::TIMEOUT_FOR_MATCHMAKING);
    // The listeners go in before the request, so that a reply raised at once still finds them.
    Service::OnSuccessEnableRTT.Add(this, &Self::CallbackSuccessEnableRTT);
    Service::OnFailEnableRTT.Add(this, &Self::CallbackFail);
    Service::instance->EnableRTT();
}

void MultiplayerMenu::CallbackSuccessEnableRTT(bool)
{
    // Not `EndSearch`, because the bot and timeout timers must go on during matchmaking. Dropping
    // the channel listener keeps a later enabling from starting a second request.
    DeregisterCallback();
    Service::OnSuccessMatchMaking.Add(this, &Self::CallbackSuccesscMatchMaking);
    Service::OnFailMatchMaking.Add(this, &Self::CallbackFail);
    Service::instance->MatchMaking(JsonStringServices::FormatJsonAutoMatchMaking(User::lastSocialAction));
}

void MultiplayerMenu::CallMatchMakingBot()
{
    // The reply comes through the same listeners as that for a human opponent, so both kinds of
    // match continue in `CallbackSuccesscMatchMaking`.
    Service::instance->MatchMaking(JsonStringServices::AUTO_MATCH_MAKING_BOT);
}

void MultiplayerMenu::CallbackSuccesscMatchMaking(const Json& jsonObject)
{
    // Comes first so that the timeout cannot break off a match that has been found.
    EndSearch();
    const auto match = Globals::DATA_MATCH_CURRENT;
    if (!match) return ErrorMultiplayer(noMatchStatus);
    try {
        match->Initialize(jsonObject);
    } catch (const JsonError& error) {
        spdlog::warn("Unreadable match record: {}", error.what());
        return ErrorMultiplayer(noMatchStatus);
    }
    if (!match->opponent) return ErrorMultiplayer(noMatchStatus);

    match->Log();
    CloseWaitOverlay();
    uiManager.As<UI_ManagerMain>()->CreatePopUpChallengeRandom(
        {match->opponent->Name, match->opponent->AvatarName}, versusPopUp);
    Invoke(&Self::GO_Scene_Table, TIME_POP_UP_SHOW_OPPONENT);
}

void MultiplayerMenu::GO_Scene_Table()
{
    uiManager->ClosePopUp(versusPopUp);
    // The match may have been cleared while the pop-up was showing; the user then stays on this
    // screen.
    if (!Globals::DATA_MATCH_CURRENT) return;
    Globals::CURRENT_GAME_MOD = Velmora::GameMod::Multiplayer;
    engine::Scenes::Load(ConstantsApp::TABLE_SCENE);
}

void MultiplayerMenu::ErrorMultiplayerInvoke()
{
    ErrorMultiplayer(timedOutStatus);
}

// Closing the channel is also what ends the search at the backend.
void MultiplayerMenu::ErrorMultiplayer(int status)
{
    User::BUSY_FOR_INVITE = false;
    // From here the menu no longer listens to the service, so nothing that closing the channel
    // raises on those events can lead back here.
    EndSearch();
    Service::DisableRTT(false);
    CloseWaitOverlay();
    Globals::DATA_MATCH_CURRENT = nullptr;
    if (status == CallError::NetworkReason || status == CallError::NetworkStatus)
        ShowAttention("ERROR_CONNECT_MULTIPLAYER", "popErrorMultiTimeout");
    else
        ShowAttention("ERROR_GENERIC_MULTI", "popErrorMulti");
    // This starts no search by itself, since the listener that goes on to matchmaking has been
    // removed.
    Invoke(&Self::InvokeEnableRTT, reconnectDelay);
}

void MultiplayerMenu::InvokeEnableRTT()
{
    Service::instance->EnableRTT();
}
