#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scenes.h"
#include "shell/menu/ManagerTransitionsMenu.h"
#include "shell/menu/Menu.h"
#include "shell/util/RectTransformExtensions.h"
#include "state/Enums.h"
#include "state/payloads/DataPopUpGeneral.h"
#include "state/payloads/DataPopUpLoading.h"

#include <deque>

class BannerAutopromoManager;
class BurgerMenu;
class ChatListMenu;
class ChatMenuTable;
class EndGameMenu;
class FacebookManager;
class FaqMenu;
class FriendsMenu;
class GameOptionsMenu;
class HelpMenu;
class HomeMenu;
class InfoMenu;
class JsonView;
class LeaderboardsTorneoMenu;
class LoginMenu;
class MiniGamesMenu;
class MultiplayerMenu;
class OptionsMenu;
class PopUpChat;
class PopUpLoadingMenu;
class ProfileMenu;
class StoreMenu;
class StoryChoiceMenu;
class TextMenu;
class WriteusMenu;
struct DataChat;
struct DataMapChangeUserParam;
struct DataPopUpChallenge;
struct DataPopUpClaimRewardTorneo;
struct DataPopUpLostTorneo;
struct DataPopUpNoCoinsTorneo;
struct DataPopUpPlayerProfile;
struct DataPopUpStore;
struct DataPopUpWheel;
struct DataTopNotification;
namespace platform {
struct PushMessage;
}
namespace ui {
class Image;
}

// Base of the one manager that each game scene has. It knows the scene's screens and which of them is
// current, makes pop-ups from their templates, and holds the way back, the way out and the avatar pictures.
class UI_Manager : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    static constexpr const char* ID_POP_CLAIM = "popClaim";
    static constexpr const char* ID_POP_SUBSCRIBE = "popSubscribeTorneo";
    static constexpr const char* ID_POP_CHALLENGE_RECEIVED = "popChallengeReceived";
    static constexpr const char* AVATAR_PLACEHOLDER = "PlayersAvatars/Basic/Male/placeholder";

    // Opening a pop-up switches the device's back key off, and closing one switches it on.
    static inline bool ENABLE_BACK_DEVICE = true;

    static std::deque<DataTopNotification> listNotifications;

    static inline engine::Event<> OnChangeAvatarSave;
    static inline engine::Event<Friends_TYPE> OnRefreshFriendsList;
    static inline engine::Event<const DataTopNotification&> OnReceivePushChatMessage;
    static inline engine::Event<> OnLoadAvatar;

    Ref<ManagerTransitionsMenu> handleTransitions;
    Ref<FacebookManager> facebookManager;
    engine::Sprite spriteAvatarPlaceHolder;
    Ref<BannerAutopromoManager> bannerManager;
    Ref<Menu> currentMenu, lastMenu;
    Ref<PopUpChat> referencePopUpChat;

    // Each screen and the node that holds it; a scene fills only those that it has, with `AddScreen`.
    Ref<PopUpLoadingMenu> popUpLoadingMenu;
    Ref<EndGameMenu> endGameMenu;
    Ref<HomeMenu> homeMenu;
    Ref<LoginMenu> loginMenu;
    Ref<BurgerMenu> burgerMenu;
    Ref<StoreMenu> storeMenu;
    Ref<OptionsMenu> optionsMenu;
    Ref<GameOptionsMenu> gameOptionsMenu;
    Ref<ProfileMenu> profileMenu;
    Ref<HelpMenu> helpMenu;
    Ref<TextMenu> textMenu;
    Ref<FaqMenu> faqMenu;
    Ref<WriteusMenu> writeusMenu;
    Ref<MultiplayerMenu> multiplayerMenu;
    Ref<FriendsMenu> friendsMenu;
    Ref<MiniGamesMenu> miniGamesMenu;
    Ref<InfoMenu> infoMenu;
    Ref<ChatMenuTable> chatMenuTable;
    Ref<ChatListMenu> chatListMenu;
    Ref<StoryChoiceMenu> storyChoiceMenu;
    Ref<LeaderboardsTorneoMenu> leaderboardsTorneoMenu;

    Ref<engine::Node> GO_PopUpLoadingMenu, GO_EndGameMenu, GO_HomeMenu, GO_LoginMenu, GO_BurgerMenu,
        GO_StoreMenu, GO_OptionsMenu, GO_GameOptionsMenu, GO_ProfileMenu, GO_HelpMenu, GO_TextMenu,
        GO_FaqMenu, GO_WriteusMenu, GO_MultiplayerMenu, GO_FriendsMenu, GO_MiniGamesMenu, GO_InfoMenu,
        GO_ChatMenuTable, GO_ChatListMenu, GO_StoryChoiceMenu, GO_LeaderboardsTorneoMenu;

    // Filled by `AddCommonScreens`.
    engine::Template PrefabPopUpGenericMenu, PrefabPopUpWheel, PrefabPopUpCoinDrop, PrefabPopUpChallenge,
        PrefabPopUpPlayerProfile, PrefabPopUpRating, PrefabPopChat, PrefabPopUpRemindStory,
        PrefabPopUpRemindNotif, PrefabPopUpClaimRewardTorneo, PrefabPopUpSubscribeTorneo, PrefabPopUpStore,
        PrefabPopUpNoCoinsTorneo, PrefabPopUpLostTorneo, PrefabPopUpChoiceRegion, PrefabPopUpRemindStars,
        PrefabToastNotify, PrefabTopNotification;

    // The manager that the active scene holds, whichever scene that is; screens use `Util::Get_UI_Manager`.
    static Ref<UI_Manager> OfActiveScene() { return active; }

    // Builds a named screen, closed, at the top of the scene.
    template <class T>
    void AddScreen(Ref<T>& screen, Ref<engine::Node>& holder)
    {
        holder = engine::Scenes::Instantiate(&T::Build);
        screen = holder->GetInChildren<T>(true);
        screen->uiManager = this;
    }

    // The screen that one of the `GO_` nodes holds, for callers that need it only as a `Menu`.
    static Ref<Menu> ScreenOf(const Ref<engine::Node>& holder);

    virtual void SuccesAuthentication(const std::string& responseData, bool firstAttempt);
    virtual void FailAuthentication(int statusCode, int reasonCode, const std::string& statusMessage,
                                    bool firstAttempt);
    virtual void OnChangeApplicationFocus(bool /*focus*/) {}
    // Each manager calls it at creation.
    virtual void CreateReferences();
    virtual void PressBackButton();

    // Pop-ups (UI_ManagerPopUps.cpp).
    Ref<Menu> InstantiateMenu(const engine::Template& prefab, std::string idMenu, std::any data = {},
                              bool onlyOpen = false, bool isPoPup = true);
    void CreatePopUpGeneric(DataPopUpGeneral data, std::string idPopUp);
    void CreatePopUpChallenge(const DataPopUpChallenge& data, std::string idPopUp);
    void CreatePopUpStore(const DataPopUpStore& data, std::string idPopUp);
    void CreatePopUpNoCoinsTorneo(const DataPopUpNoCoinsTorneo& data, std::string idPopUp);
    void CreatePopUpWheel(const DataPopUpWheel& data, std::string idPopUp);
    void CreatePopUpCoinDrop(std::string idPopUp);
    void CreatePopUpPlayerProfile(const DataPopUpPlayerProfile& data, std::string idPopUp);
    void CreatePopUpRemindStory();
    void CreatePopUpRemindStars(bool completeWolrdIt);
    void CreatePopUpRemindPermissionsNotif();
    void CreatePopUpRating(std::string idPopUp);
    void CreatePopUpClaimRewardTorneo(const DataPopUpClaimRewardTorneo& data, std::string idPopUp);
    void CreatePopUpLostTorneo(const DataPopUpLostTorneo& data, std::string idPopUp);
    void CreatePopUpSubscribeTorneo();
    void CreatePopUpChoiceRegion(std::string idPopUp);
    void CreateToastNotify(RectTransformExtensions::AnchorPresets anchor, int offsetY, float autoCloseTime,
                           std::string text);
    void CreateTopNotification(const DataTopNotification& data, float autoCloseTime);

    // Connects to the conversation's channel, and opens it unless one is open (UI_ManagerChat.cpp).
    void OpenPopUpChat(const DataChat& dataChatLocal);

    // The first active screen or pop-up of that id.
    Ref<Menu> GetMenu(std::string_view idMenu) const;
    // Closes the pop-up of that id, if there is one.
    void ClosePopUp(std::string_view idPopUp) const;

    void OpenPopUpLoading(DataPopUpLoading data, bool launchException);
    void ClosePopUpLoading();
    // The wait overlay with the translation of `messageKey`, closing by itself after 20 s.
    void OpenWaitOverlay(std::string_view messageKey = "WAITING");
    // The general dialog with the translation of `messageKey` under "ATTENTION" and one button "CLOSE".
    void ShowAttention(std::string_view messageKey, std::string idPopUp);

    // Outside events (UI_ManagerEvents.cpp). The static handlers last for the process, and act on the manager
    // of whichever scene is active.
    // Subscribes `SuccesAuthentication` and `FailAuthentication` to the login's events.
    void AddListenerAuthPhase();
    void RemoveListenerAuthPhase();
    static void RegisterPushHandlers();
    static void RemoveProcessHandlers();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const platform::PushMessage& message);
    // At each fixed step: shows the oldest waiting push message, unless a banner is up.
    void ProcessPushNotification();
    static void CallbackTorneoExpired(float delayAnim);
    void StartFlowTorneo(float delayAnim);
    static void CallbackLocalMessageEvent(const std::string& typeMessage);

    // A friend's challenge (UI_ManagerChallenges.cpp).
    void CallbackMessageChallengeFriend(const std::string& idUser, const std::string& userName,
                                        const std::string& avatarName);
    void DeclineChallengeInviteFriend(const std::string& reason, const std::string& idUser);
    void GoTable();

    // Updating and leaving.
    void CheckVersion();
    void ActionUpdate();
    void HandleBackButtonDevice();
    void ExitFromApplication();
    void DoExitFromAppication();

    // Avatars (UI_ManagerAvatars.cpp).
    static Velmora::AVATAR_TYPE GetTypeAvatar(std::string_view avatarName);
    // The packaged picture of that name; the placeholder for any name that has none.
    static engine::Sprite LoadBaseAvatar(std::string_view avatarName);
    // With `isUser` the picture becomes the player's own, and otherwise it goes into `img`.
    void SetAvatarImage(const std::string& avatarName, bool isUser, const Ref<ui::Image>& img = {});
    void UpdateMenuImages();
    // Sends the avatar chosen on the profile screen, whose picture is `picture`, if it is a new one.
    void SaveChangeAvatar(const std::string& newSelectedAvatar, engine::Sprite picture);

protected:
    void OnAttach() override;
    void OnCreate() override { CreateReferences(); }

private:
    Ref<Menu> UsualWayBack(Velmora::NameMenu from) const;

    void OnChannelConnect(bool result, const DataChat* dataChat, const DataChat& dataChatLocal);
    void ActionYesPopUpChallenge(const std::string& toId);
    void ActionNoPopUpChallenge(const std::string& toId);
    void SuccessStartMatchFriend(const JsonView& jsonObject);
    void AutoFailStartMatchFriend();
    void FailStartMatchFriend(int status, const std::string& message);
    void StopWaitingForFriendMatch();

    void LoadOfflineAvatar(const std::string& fileName);
    void OnLoadedImageFacebook(const engine::Sprite& spr, bool isUser);
    void OnSuccessSaveAvatar(DataMapChangeUserParam data);
    void OnFailSaveAvatar(int status, const std::string& message);
    void EndSaveAvatar();

    std::string avatarNameBeingSaved;
    engine::Sprite avatarBeingSaved;

    static inline Ref<UI_Manager> active;
};
