#pragma once

#include "server/core/Call.h"

// Friendships, the requests that lead to them, blocks, and who of one's friends is online.
namespace server::Friends {

bool AreFriends(Call& call, const std::string& one, const std::string& other);
bool HasBlocked(Call& call, const std::string& blocker, const std::string& blocked);

// Tells the player's friends whether that player is online now.
void AnnouncePresence(Call& call, const std::string& player);

Json List(Call& call, const Json& arguments);
Json Invite(Call& call, const Json& arguments);
Json Accept(Call& call, const Json& arguments);
Json Remove(Call& call, const Json& arguments);
Json Block(Call& call, const Json& arguments);

} // namespace server::Friends
