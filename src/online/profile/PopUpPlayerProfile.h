#pragma once

#include "engine/core/Json.h"
#include "shell/menu/PopUp.h"

#include <map>

class FriendChallenge;
class PlayerPanelStats;
class PlayerTitle;
class ProfileTabs;
namespace ui {
class Button;
class Image;
class Label;
} // namespace ui

// Another player's public profile; its payload is a `DataPopUpPlayerProfile`. A friend can be challenged or
// written to, and anybody else invited. Its opener shows the wait overlay, and the pop-up closes it.
class PopUpPlayerProfile : public PopUp {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    static void Build(engine::Node& root);
    // The wait overlay, and under it the profile of that player.
    static void Open(const std::string& idPlayer, int sortOrder = 3);

    void CorrectionCanvasScaler() override;

private:
    void AddHeader(const Ref<ui::Box>& content);
    void AddActions(const Ref<ui::Box>& content);

    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void CallServicePlayerProfile(const std::string& playerId);
    void CallbackLoadSuccess(const std::map<std::string, std::string>& data,
                             const std::map<std::string, int>& statistics, bool areFriends, bool online,
                             const Json& userTitleObject, const std::string& nameTorneo);
    void CallbackLoadFail(int status, const std::string& message);
    void EndRequest();
    void ShowActions();
    void UpdateUserData();
    void PopulateAchievements();
    void ShowStatistics();
    std::string Field(const std::string& key, const char* fallback = "") const;
    void PressButtonInviteFriend();
    void PressButtonChallenge();
    void PressButtonChat();
    void GoToSceneTable();

    std::string idPlayer;
    std::map<std::string, std::string> playerProfileData;
    std::map<std::string, int> playerProfileStatistics;
    bool isFriend = false, isOnline = false;

    Ref<ui::Box> GO_Content, GO_Panel_BtChallenge, imgStatusOnline;
    Ref<ui::Image> imgAvatar;
    Ref<ui::Label> textUserName, level, coins, gems, currentTorneo;
    Ref<ui::Button> btRequestFriend, btChallenge, btChat;
    Ref<PlayerTitle> playerTitle;
    Ref<ProfileTabs> tabs;
    Ref<PlayerPanelStats> panelProfileStats;
    Ref<FriendChallenge> challenge;
};
