#pragma once

#include "online/friends/RowPlayer.h"

// A player whom a search has found.
class RowResults : public RowPlayer {
public:
    static RowResults& Build(ui::Parent list);

    void Initialize(const DataRowSearch& data);
    void inviaRichiesta() { actionInviteFriend(idUser, false); }

private:
    std::function<void(std::string, bool)> actionInviteFriend;
};
