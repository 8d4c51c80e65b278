#pragma once

#include "server/core/Call.h"

namespace server {

// Hands a call to its handler and returns the reply's data.
Json Route(Call& call, const std::string& operation, const Json& data);

} // namespace server
