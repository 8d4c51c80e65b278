#pragma once

#include "server/core/Call.h"

// A story series costs a heart. Below the cap they come back one by one; prizes may take them above it.
namespace server::Hearts {

void Refill(const Call& call, Profile& profile);

Json StartStoryMatch(Call& call, const Json& arguments);
Json RewardForVideo(Call& call, const Json& arguments);

} // namespace server::Hearts
