#pragma once

#include "server/core/Call.h"

// What a rewarded video pays: the wheel, the coin drop and the doubled win. Only what is on offer is paid.
namespace server::Prizes {

// The wheel's prizes and the one that it will stop on, which is paid at once.
Json SpinForFree(Call& call, Profile& profile);

Json SpinWheel(Call& call, const Json& arguments);
Json ClaimWheel(Call& call, const Json& arguments);
Json ClaimCoinDrop(Call& call, const Json& arguments);
Json DoubleWin(Call& call, const Json& arguments);

} // namespace server::Prizes
