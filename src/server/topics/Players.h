#pragma once

#include "server/core/Call.h"

// Players as others see them, and the bots, which are profiles like any other but for the login.
namespace server::Players {

// The "id", "name" and "pic" of a message's sender or a friend.
Json Card(const Profile& profile);

// A "summaryFriendData": the title, once a tournament has been won.
Json Summary(const Profile& profile);

Json RankingRow(const Profile& profile, std::size_t rank, int score);

// A bot's profile is stored when it is first needed.
Profile* FindBot(Call& call, const std::string& id);
Profile& AnyBot(Call& call);

// A push message from the caller, which the game shows as a banner.
void Push(Call& call, const std::string& toId, const std::string& type, const std::string& extraMessage = "");

Json PlayerData(Call& call, const Json& arguments);
Json Search(Call& call, const Json& data);
Json Leaderboards(Call& call, const Json& arguments);

} // namespace server::Players
