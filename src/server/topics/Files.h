#pragma once

#include "server/core/Call.h"

// What the backend hands out unchanged: stored files and the remote configuration.
namespace server::Files {

Json FileInfo(Call& call, const Json& data);
Json RemoteConfig(Call& call, const Json& data);

} // namespace server::Files
