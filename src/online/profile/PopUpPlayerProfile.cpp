/*
 * Loads another player's profile and shows it with the actions that fit the relation between the
 * two players. `Open` puts up the wait overlay and creates the pop-up, which requests the profile
 * as soon as it has its payload. The reply is stored in the fields first, because the methods that
 * fill the panels and the button handlers read from there. Success and failure both pass through
 * `EndRequest`, which removes the listeners and the overlay.
 */
#include "online/profile/PopUpPlayerProfile.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "online/SocialPieces.h"
#include "online/chat/DataChat.h"
#include "online/friends/FriendChallenge.h"
#include "online/friends/FriendInvitation.h"
#include "online/profile/PlayerTitle.h"
#include "screens/profile/AchievementList.h"
#include "screens/profile/PlayerPanelStats.h"
#include "screens/profile/ProfileTabs.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/OnlinePayloads.h"

namespace {

using Service = BrainCloudServices;

constexpr float wideScreenSlope = 0.8f;
constexpr int longestName = 18;
constexpr int titleCrossSize = 11;
constexpr int toastDrop = 310;
constexpr float toastSeconds = 2;

} // namespace

void PopUpPlayerProfile::Open(const std::string& idPlayer, int sortOrder)
{
    UI_Manager& manager = *Util::Get_UI_Manager();
    // The overlay outlives this call: `EndRequest` closes it, or `HandleDataRuntime` when there is
    // no payload.
    manager.OpenWaitOverlay();
    manager.CreatePopUpPlayerProfile({idPlayer, sortOrder}, "popUpPlayerProfile");
}

void PopUpPlayerProfile::CorrectionCanvasScaler()
{
    MatchWideScreen(wideScreenSlope);
}

void PopUpPlayerProfile::HandleDataRuntime()
{
    tabs->PressButtonTab("stats");
    if (const auto* payload = Payload<DataPopUpPlayerProfile>())
        return CallServicePlayerProfile(payload->idPlayer);
    // No request will be made, so nothing else would take away the overlay that `Open` put up.
    CloseWaitOverlay();
    ClosePopUp();
}

void PopUpPlayerProfile::CallServicePlayerProfile(const std::string& playerId)
{
    // Kept because the reply does not carry the id, while the friend test and the buttons need it.
    idPlayer = playerId;
    // Both listeners are added before the request and removed together in `EndRequest`, so a later
    // profile load does not reach this pop-up.
    Service::OnSuccessLoadPlayerProfile.Add(this, &PopUpPlayerProfile::CallbackLoadSuccess);
    Service::OnFailLoadPlayerProfile.Add(this, &PopUpPlayerProfile::CallbackLoadFail);
    Service::instance->PlayerProfileEvent(JsonStringServices::FormatJsonPlayerProfile(playerId));
}

void PopUpPlayerProfile::CallbackLoadSuccess(const std::map<std::string, std::string>& data,
                                             const std::map<std::string, int>& statistics, bool areFriends,
                                             bool online, const Json& userTitleObject,
                                             const std::string& nameTorneo)
{
    EndRequest();
    playerProfileData = data;
    playerProfileStatistics = statistics;
    // The user's own profile does not count as a friend's, whatever the reply says.
    isFriend = areFriends && idPlayer != User::PROFILE_ID;
    isOnline = online;

    ShowActions();
    currentTorneo->SetText(nameTorneo);
    playerTitle->SetElement(userTitleObject, titleCrossSize);
    PopulateAchievements();
    UpdateUserData();
    // The order has to match the values of `PlayerPanelStats::MostPlayed`, which index this array:
    // 0 is single player, 1 multiplayer and 2 story.
    const std::array toggles{tabs->toggleSingle, tabs->toggleMulti, tabs->toggleStory};
    toggles[int(PlayerPanelStats::MostPlayed(statistics))]->SetOnSilently(true);
    // The toggle was set silently, so the panel has to be filled by a call of its own.
    ShowStatistics();
    // Shown last, when the panels have been filled.
    GO_Content->SetActive(true);
}

void PopUpPlayerProfile::CallbackLoadFail(int, const std::string&)
{
    EndRequest();
    ShowAttention("ERROR_PLAYER_PROFILE_POP_UP", "errorPopUpLeader");
    ClosePopUp();
}

void PopUpPlayerProfile::EndRequest()
{
    Service::OnSuccessLoadPlayerProfile.RemoveAll(this);
    Service::OnFailLoadPlayerProfile.RemoveAll(this);
    CloseWaitOverlay();
}

// Depends on `isFriend`, `isOnline` and `idPlayer`, so these must be set first. A friend gets the
// challenge panel and the presence mark, anybody else the request button; on the user's own
// profile that button is visible but disabled.
void PopUpPlayerProfile::ShowActions()
{
    btRequestFriend->SetActive(!isFriend);
    btRequestFriend->interactable = idPlayer != User::PROFILE_ID;
    GO_Panel_BtChallenge->SetActive(isFriend);
    imgStatusOnline->SetActive(isFriend);
    view::ShowPresence(*imgStatusOnline, isOnline);

    const bool atTable = engine::Scenes::ActiveName() == ConstantsApp::TABLE_SCENE;
    // A challenge needs the friend to be online and the user to be away from the table; a chat
    // needs just the latter.
    btChallenge->interactable = isOnline && !atTable;
    btChat->interactable = !atTable;
}

void PopUpPlayerProfile::UpdateUserData()
{
    // Without a picture address in the reply, the image from the layout stays.
    if (playerProfileData.contains("pictureUrl"))
        uiManager->SetAvatarImage(Field("pictureUrl"), false, imgAvatar);
    textUserName->SetText(Util::CutOffString(Field("playerName"), longestName));
    coins->SetText(Util::InserThousandInToString(Field("coins", "0")));
    gems->SetText(Util::InserThousandInToString(Field("gems", "0")));
    level->SetText(Field("experience_level"));
}

void PopUpPlayerProfile::PopulateAchievements()
{
    // These dictionaries belong to `HandleAchievements` and are not passed in with the reply, so
    // they must hold this player's data by the time of the call.
    tabs->achievements->Populate(HandleAchievements::dictTorneiOther, HandleAchievements::dictStoryOther,
                                 HandleAchievements::dictTrofeiOther);
}

void PopUpPlayerProfile::ShowStatistics()
{
    // The toggles' state picks the panel, so it must be up to date before this is called.
    if (tabs->toggleSingle->IsOn()) panelProfileStats->SinglePlayer(playerProfileStatistics);
    if (tabs->toggleMulti->IsOn()) panelProfileStats->Multiplayer(playerProfileStatistics);
    if (tabs->toggleStory->IsOn()) panelProfileStats->StoryMode(playerProfileStatistics);
}

std::string PopUpPlayerProfile::Field(const std::string& key, const char* fallback) const
{
    const auto found = playerProfileData.find(key);
    // The fallback covers a missing key; a value that is present but empty is returned as it is.
    return found == playerProfileData.end() ? fallback : found->second;
}

void PopUpPlayerProfile::PressButtonInviteFriend()
{
    // Captures nothing and looks up the UI manager when it runs, so it does not depend on this
    // pop-up still being open.
    const auto confirm = [] {
        Util::Get_UI_Manager()->CreateToastNotify(RectTransformExtensions::AnchorPresets::MiddleCenter,
                                                  -toastDrop, toastSeconds, Tr("REQUEST_FRIEND_SENT_TOAST"));
    };
    FriendInvitation::Send(
        {idPlayer, textUserName->Text(), false, confirm, engine::Bind(this, &PopUp::ClosePopUp)});
}

void PopUpPlayerProfile::PressButtonChallenge()
{
    // The name is read from the label, so one longer than `longestName` is passed on in its
    // shortened form.
    challenge->Send(idPlayer, textUserName->Text());
}

void PopUpPlayerProfile::GoToSceneTable()
{
    ClosePopUp();
    uiManager->GoTable();
}

void PopUpPlayerProfile::PressButtonChat()
{
    HandleAnalytics::OpenPopUpChat("popUpPlayerProfile");
    const std::string online = isOnline ? "1" : "0";
    // Brings the stored friend's presence into line with what the profile has just shown and what
    // the chat is given below.
    if (const auto known = Globals::friendsDict.find(idPlayer); known != Globals::friendsDict.end())
        known->second.online = online;
    uiManager->OpenPopUpChat({DataChat::FullChannelId(Util::GetChaennelID_Chat(User::PROFILE_ID, idPlayer)),
                              idPlayer, Field("pictureUrl", "placeholder"), textUserName->Text(), online,
                              imgAvatar->sprite});
    // Closed last, because the chat's data is read from this pop-up's own fields and widgets.
    ClosePopUp();
}
