#pragma once

#include "shell/menu/Menu.h"
#include "state/Enums.h"
#include "state/records/ListRecords.h"

class FriendChallenge;
class RowFriends;
class UserChoice;
namespace engine {
class Animator;
}
namespace ui {
class InputField;
class ScrollView;
class Toggle;
} // namespace ui

// The player's friends with their presence, the friend requests that wait, and a search for other players.
// Every list comes from the backend, afresh at each opening.
class FriendsMenu : public Menu {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Text = const std::string&;

    static constexpr float subMenuCloseTime = 0.1f;
    static inline bool HAS_NOTIFICATIONS = false; // a request has come that the player has not looked at

    static void Build(engine::Node& root);

    // Reloads from the backend, and shows the tab `activeList`.
    void RefreshLists(bool closeSearch, Friends_TYPE activeList);
    // Closes the sub-menu of a row, if one is open.
    void PressBtOutElement();

private:
    void OnEnable() override;
    void OnDisable() override;

    // The two lists.
    void CallServiceFriends(Friends_TYPE activeList);
    void SuccessLoadFriends(const FriendsMap& friends, const std::vector<DataRowRequests>& requests,
                            Friends_TYPE activeList);
    void FailLoadFriends(int status, Text message);
    void EndLoadFriends();
    void PopulateList(Friends_TYPE activeList);
    void SetFriends();
    void SetRequests();
    void RemoveAllElements();
    void OnChangedFriends(bool isOn);
    void OnChangedRequests(bool isOn);
    void ClearNotifications();
    void CallbackRefreshFriendsList(Friends_TYPE changed);
    void CallbackStatusFriendOnline(Text id, Text name, bool online);

    void ChallengeFriend(Text toId, Text nameFoe);
    void PressBtChatList();
    void OnPressSubMenuRow(ui::Box& subMenu, RowFriends& fromRow);
    void DeferredDisableOutElement();

    // Making friends (FriendsMenuSearch.cpp).
    void SearchUser();
    void SuccessSearch(const std::vector<DataRowSearch>& results);
    void FailSearch(int status, Text message);
    void EndSearch();
    void OpenChoiceUsers();
    void CloseChoiceUsers();
    void SetResults();
    void InviteFriend(Text toId, bool unBlock);
    void AcceptFriend(Text toId);
    void SuccessAcceptFriend(Text toName, Text toId);
    void FailAcceptFriend(int status, Text message);
    void EndAcceptFriend();

    std::vector<DataRowRequests> requestsList;
    std::vector<DataRowSearch> searchResponseList;
    Ref<RowFriends> Go_FromRowSubmenu;

    Ref<ui::InputField> ifSearchUser;
    Ref<ui::Toggle> toggleFriends, toggleRequests;
    Ref<engine::Animator> animatorToggles;
    Ref<ui::ScrollView> list;
    Ref<ui::Box> GO_Notifcation, Go_OutElement, containerSubMenu;
    Ref<UserChoice> containerChoiceUsers;
    Ref<FriendChallenge> challenge;
};
