#pragma once

#include "engine/scene/Animator.h"
#include "engine/ui/Kit.h"
#include "state/records/ListRecords.h"

class PlayerTitle;

// What the three kinds of row on the friends screen share: a player, whose profile a press on the row opens.
class RowPlayer : public engine::Component {
public:
    std::string idUser;

    void OpenPopUpPlayerProfile();

protected:
    engine::Ref<ui::Label> userName;
    engine::Ref<ui::Image> imgAvatar;
    engine::Ref<PlayerTitle> playerTitle; // absent for a request

    // A new last row of `list`, to which `Row::Build` adds its own buttons.
    template <class Row>
    static Row& Add(ui::Parent list, bool hasTitle);
    void ShowTitle(const Json& userTitleObject);
};

// A friend, with presence, a button to play, and a sub-menu of everything else.
class RowFriends : public RowPlayer {
public:
    static inline engine::Event<ui::Box&, RowFriends&> OnOpenSubMenu;

    static RowFriends& Build(ui::Parent list);

    void Initialize(const DataFriend& data);
    void SetStatuOnline(bool online);
    void CLoseSubMenu();

private:
    void AddSubMenu(ui::Parent row);
    void PressBtSubMenu();
    void PressBtPlay();
    void PressBtInfo();
    void PressButtonChat();
    void PressBtRemoveFriend();
    void PressBtBlock();
    void ChallengeFriend();
    void AwaitParting(engine::Event<bool>& reply, const char* errorKey);

    DataFriend dataFriend;
    engine::Ref<ui::Box> imgOnline, Go_SubMenu;
    engine::Ref<ui::Button> btnPlayFriend, btPlay;
    engine::Ref<engine::Animator> animator;
};

// A friend request that the player has received.
class RowRequests : public RowPlayer {
public:
    static RowRequests& Build(ui::Parent list);

    void Initialize(const DataRowRequests& data);
    void AcceptFriend() { actionAcceptFriend(idUser); }

private:
    std::function<void(std::string)> actionAcceptFriend;
};

// A player whom a search has found.
class RowResults : public RowPlayer {
public:
    static RowResults& Build(ui::Parent list);

    void Initialize(const DataRowSearch& data);
    void inviaRichiesta() { actionInviteFriend(idUser, false); }

private:
    std::function<void(std::string, bool)> actionInviteFriend;
};
