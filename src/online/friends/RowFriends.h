/*
 * Declares a friend's row that is made in two steps: `Build` creates the widgets and `Initialize`
 * fills them from a record. After that, presence can be changed without filling the row again.
 */
#pragma once

#include "engine/scene/Animator.h"
#include "online/friends/RowPlayer.h"

// A friend, with presence, a button to play, and a sub-menu of everything else.
class RowFriends : public RowPlayer {
public:
    // Shared by all rows, so one subscription hears of every sub-menu; the arguments tell which
    // box was opened and which row it belongs to.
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

    // The row's own copy; `SetStatuOnline` keeps its `online` field current.
    DataFriend dataFriend;
    engine::Ref<ui::Box> imgOnline, Go_SubMenu;
    engine::Ref<ui::Button> btnPlayFriend, btPlay;
    engine::Ref<engine::Animator> animator;
};
