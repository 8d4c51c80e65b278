#pragma once

#include "online/friends/RowPlayer.h"

// A friend request that the player has received.
class RowRequests : public RowPlayer {
public:
    static RowRequests& Build(ui::Parent list);

    void Initialize(const DataRowRequests& data);
    void AcceptFriend() { actionAcceptFriend(idUser); }

private:
    std::function<void(std::string)> actionAcceptFriend;
};
