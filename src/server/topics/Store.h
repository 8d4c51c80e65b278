#pragma once

#include "server/core/Call.h"

// The shop, where everything is bought with coins or gems.
namespace server::Store {

Json Catalogue(const Call& call);
Json Purchase(Call& call, const Json& data);

} // namespace server::Store
