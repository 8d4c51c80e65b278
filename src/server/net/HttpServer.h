#pragma once

#include "server/Backend.h"

namespace server {

// Puts `backend` behind HTTP and a WebSocket, on the calling thread, until SIGTERM or SIGINT. `listening`
// gets the address first; port 0 picks a free one. Throws when the address cannot be used.
void ServeHttp(Backend& backend, const std::string& host, std::uint16_t port,
               const std::function<void(const std::string& address)>& listening);

// Lifts the process's limit of open files as far as the system lets it: the usual one is 500 players.
void AllowManyConnections();

} // namespace server
