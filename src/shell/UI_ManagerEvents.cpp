// What interrupts any screen: the login, push messages, the end of a tournament and the in-app reminders.
#include "backend/BCConfig.h"
#include "backend/HandleLogin.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "online/chat/PopUpChat.h"
#include "online/friends/FriendsMenu.h"
#include "platform/PushService.h"
#include "platform/backend/BackendClient.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/widgets/TopNotification.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"
#include "state/config/ConfigTorneo.h"
#include "state/payloads/OnlinePayloads.h"
#include "state/records/DataTopNotification.h"

#include <spdlog/spdlog.h>

using platform::PushService;

namespace {

constexpr float bannerSeconds = 4;
constexpr const char* idPopLost = "PopUpLostTorneo";
// The rank passed to the lost pop-up when no previous result came with the outcome.
constexpr int unranked = -1;

} // namespace

// Static, so messages that arrive through the static push handler can queue up whether or not a
// manager is active. OnMessageReceived adds at the back and ProcessPushNotification takes from the
// front.
std::deque<DataTopNotification> UI_Manager::listNotifications;

void UI_Manager::AddListenerAuthPhase()
{
    HandleLogin::OnSuccessAuth.Add(this, &UI_Manager::SuccesAuthentication);
    HandleLogin::OnFailAuth.Add(this, &UI_Manager::FailAuthentication);
}

void UI_Manager::RemoveListenerAuthPhase()
{
    // Must name the same handlers as AddListenerAuthPhase, or a login would still reach this
    // manager.
    HandleLogin::OnSuccessAuth.Remove(this, &UI_Manager::SuccesAuthentication);
    HandleLogin::OnFailAuth.Remove(this, &UI_Manager::FailAuthentication);
}

void UI_Manager::RegisterPushHandlers()
{
    // The exchange sets the flag and returns its old value, so the handlers are added once however
    // many logins succeed. While Firebase is not ready the test stops before the exchange, which
    // leaves a later call free to register.
    if (!ConstantsApp::FIREBASE_READY || std::exchange(ConstantsApp::FIREBASE_EVENT, true)) return;
    PushService::Get().OnToken.Add(&OnTokenReceived);
    PushService::Get().OnMessage.Add(&OnMessageReceived);
    // Requested last, so that OnTokenReceived is already listening when the token comes.
    PushService::Get().RequestToken();
}

void UI_Manager::RemoveProcessHandlers()
{
    // These four handlers are static functions, tied to no single manager. The first two come from
    // RegisterPushHandlers, the others from UI_ManagerMain::StartFirstEntry.
    PushService::Get().OnToken.Remove(&OnTokenReceived);
    PushService::Get().OnMessage.Remove(&OnMessageReceived);
    User::OnTorneoExpired.Remove(&CallbackTorneoExpired);
    HandleLocalScheduledMessages::OnLocalMessageActive.Remove(&CallbackLocalMessageEvent);
}

void UI_Manager::OnTokenReceived(const std::string& token)
{
    if (ConstantsApp::FIREBASE_READY)
        BCConfig::GetBrainCloud().RegisterPushToken(Util::PlatformValue(), token);
}

void UI_Manager::OnMessageReceived(const platform::PushMessage& message)
{
    if (!ConstantsApp::FIREBASE_READY) return;
    spdlog::info("Received a new message from: {}", message.from);
    const DataTopNotification notification(message);
    // Messages are dropped, not kept for later, while nobody is logged in.
    if (!Globals::LOGGED || !notification.ready || notification.isHidden) return;

    // A message without a type, or with one not listed here, triggers no refresh but still joins
    // the queue and gets its banner.
    if (notification.type.empty()) {
        spdlog::info("TYPE IS NULL");
    } else if (notification.type == "chat") {
        // No banner for the player's own message, nor for one from the peer whose conversation is
        // already on screen.
        if (!notification.fromId.empty() && notification.fromId == User::PROFILE_ID) return;
        if (active && active->referencePopUpChat && active->referencePopUpChat->idUser == notification.fromId)
            return;
        OnReceivePushChatMessage.Raise(notification);
    } else if (notification.type == "invite-friend") {
        FriendsMenu::HAS_NOTIFICATIONS = true;
        // Saved as well as set in memory, so the mark on pending requests is also in the local
        // data.
        UserLocalData::SaveHasNotificationsInviteFriends("true");
        OnRefreshFriendsList.Raise(Friends_TYPE::REQUESTS);
    } else if (notification.type == "accept-friend") {
        OnRefreshFriendsList.Raise(Friends_TYPE::FRIENDS);
    }
    listNotifications.push_back(notification);
}

void UI_Manager::ProcessPushNotification()
{
    // One banner at a time: while one is showing the queue waits, and the next call after it has
    // gone takes the oldest entry.
    if (listNotifications.empty() || TopNotification::isShow) return;
    const DataTopNotification oldest = std::move(listNotifications.front());
    listNotifications.pop_front();
    CreateTopNotification(oldest, bannerSeconds);
}

void UI_Manager::CallbackTorneoExpired(float delayAnim)
{
    const Ref<UI_Manager> manager = Util::Get_UI_Manager();
    // Any of these pop-ups means the tournament flow is already in the player's hands, so a second
    // expiry neither sets the flag nor starts the flow again.
    for (const char* idPopUp : {ID_POP_CLAIM, idPopLost, ID_POP_SUBSCRIBE})
        if (manager && manager->GetMenu(idPopUp)) return;
    Globals::TORNEO_EXPIRED = true;

    // Elsewhere the next match or the story map starts the flow.
    if (!manager || engine::Scenes::ActiveName() != ConstantsApp::MAIN_MENU_SCENE) return;
    // With the story's world chooser open the flag alone is set, and the flow is left to that
    // screen.
    const Ref<Menu> worldChooser = ScreenOf(manager->GO_StoryChoiceMenu);
    if (!worldChooser || !worldChooser->isOpenMenu) manager->StartFlowTorneo(delayAnim);
}

// The flag stays set for as long as a pop-up has the rest of the flow in hand.
void UI_Manager::StartFlowTorneo(float delayAnim)
{
    const auto& outcome = User::dataGetNextTorneo;
    // Nothing to show: there is no outcome, a win came without its result, or a loss is marked to
    // be skipped. Clearing the flag here ends the flow.
    if (!outcome || (outcome->won ? !outcome->previousResult : outcome->skip)) {
        Globals::TORNEO_EXPIRED = false;
        return;
    }

    const auto& result = outcome->previousResult;
    if (!outcome->won) {
        // Without stored attributes a default record supplies the type, so the pop-up still gets a
        // code and a name.
        const std::string code =
            ConfigTorneo::CodeOf(User::dataTorneoAttributes.value_or(DataTorneoAttributes()).type);
        CreatePopUpLostTorneo(
            {delayAnim, code, ConfigTorneo::NameOf(code), result ? result->tRank : unranked}, idPopLost);
    } else if (ConfigTorneo::IsSupported(ConfigTorneo::CodeOf(outcome->tipoNext))) {
        // The result can be used unchecked, since a win without one returned at the top. The
        // reward is offered only if this build supports the next tournament's type.
        CreatePopUpClaimRewardTorneo(
            {delayAnim, result->tCode, result->nameTorneo, result->coins, result->gems, result->tRank},
            ID_POP_CLAIM);
    } else {
        DataPopUpGeneral update(Tr("NEW_UPDATE"), Tr("ERROR_NEXT_TORNEO"), Tr("UPDATE"),
                                engine::Bind(this, &UI_Manager::ActionUpdate));
        // Without a close button, the offered action is to update.
        update.showCloseButton = false;
        // UI_ManagerMain::CheckShowPopUpDailyReward looks for this same id to hold back the daily
        // reward, so the two must change together.
        CreatePopUpGeneric(update, "popUpdate");
    }
}

void UI_Manager::CallbackLocalMessageEvent(const std::string& typeMessage)
{
    // The callback is static and may fire between scenes, so it looks up the current manager each
    // time and gives up if there is none.
    const Ref<UI_Manager> manager = Util::Get_UI_Manager();
    if (!manager) return;
    if (typeMessage == "remindStoryMode") manager->CreatePopUpRemindStory();
    if (typeMessage == "remindPermissionsNotification") manager->CreatePopUpRemindPermissionsNotif();
}
