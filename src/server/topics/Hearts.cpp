/*
 * Keeps hearts without a timer: nextHeartAt says when the next one is due, with 0 for no
 * countdown, and Refill pays out what has come due.
 */
#include "server/topics/Hearts.h"

namespace server::Hearts {
namespace {

// The game's countdown asks a moment before it reaches zero.
constexpr std::int64_t leeway = 2000;

std::int64_t Period(const Call& call)
{
    return call.content.rules["hearts"]["refillSeconds"].get<std::int64_t>() * 1000;
}

} // namespace

// With a cap of 5, a period of 30 minutes, 2 hearts and a due time 40 minutes ago, two rounds give
// 4 hearts and leave the next due in 20 minutes.
void Refill(const Call& call, Profile& profile)
{
    const int most = call.content.rules["hearts"]["most"];
    for (; profile.hearts < most && profile.nextHeartAt <= call.now + leeway;
         profile.nextHeartAt += Period(call))
        ++profile.hearts;
    if (profile.hearts >= most) profile.nextHeartAt = 0;
}

Json StartStoryMatch(Call& call, const Json&)
{
    Profile& profile = call.Caller();
    const bool hasHeart = profile.hearts > 0;
    if (hasHeart) {
        --profile.hearts;
        profile.heartLostAt = call.now;
        // A running countdown is kept, so losing another heart does not delay the next one.
        if (profile.nextHeartAt == 0) profile.nextHeartAt = call.now + Period(call);
    }
    return {{"startMatch", hasHeart}, {"data", Json::object()}};
}

Json RewardForVideo(Call& call, const Json&)
{
    ++call.Caller().hearts;
    return Result();
}

} // namespace server::Hearts
