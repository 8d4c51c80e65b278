#pragma once

#include "server/core/Call.h"

// One conversation for each pair of players, at the table and away from it. A channel's short id is the two
// profile ids without hyphens, in order, joined by "_"; its full id begins with the game's.
namespace server::Chat {

// What the friends list says of the caller's conversation with `peer`; empty when there is none.
Json Preview(Call& call, const std::string& peer);

Json Connect(Call& call, const Json& data);
Json Send(Call& call, const Json& arguments);
Json DeleteAfterMatch(Call& call, const Json& arguments);
Json Delete(Call& call, const Json& arguments);

} // namespace server::Chat
