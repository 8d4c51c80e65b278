#pragma once

#include "engine/core/Json.h"

#include <functional>

// The title object of a player in any reply; null when there is none.
inline Json ReadUserTitle(const JsonView& player)
{
    return player["summaryFriendData"]["userTitle"].CopyObject();
}

struct DataFriend {
    std::string username;
    std::string idUser;
    std::string online; // "1" or "0"
    std::string avatar;
    std::string shortChatId;
    std::string chatLastMessage;
    std::int64_t chatLastTime = -1; // milliseconds
    Json userTitleObject;
    std::function<void(std::string, std::string)> actionChallengeFriend;

    void AddAction(decltype(actionChallengeFriend) action) { actionChallengeFriend = std::move(action); }
};

// Friends by id, in the order in which they were added.
using FriendsMap = nlohmann::ordered_map<std::string, DataFriend>;

struct DataRowRanking {
    std::string position;
    std::string username;
    std::string idUser;
    std::string points;
    std::string avatar;
};

struct DataRowRankingTorneo : DataRowRanking {
    bool isColor1 = false; // rows alternate between two colours
    Json userTitleObject;
};

struct DataRowRequests {
    std::string username;
    std::string idUser;
    std::string avatar;
    std::function<void(std::string)> actionAcceptFriend;

    void AddAction(decltype(actionAcceptFriend) action) { actionAcceptFriend = std::move(action); }
};

struct DataRowSearch {
    std::string username;
    std::string idUser;
    std::string avatar;
    Json userTitleObject;
    std::function<void(std::string, bool)> actionInviteFriend;

    void AddAction(decltype(actionInviteFriend) action) { actionInviteFriend = std::move(action); }
};
