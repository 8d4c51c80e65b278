#pragma once

#include "server/core/Call.h"

// An achievement is earned when a counter of the profile reaches its mark.
namespace server::Achievements {

Json List(const Call& call, const Profile& profile);
Json GetAchievements(Call& call, const Json& arguments);

} // namespace server::Achievements
