#pragma once

#include "server/core/Call.h"

// The end of a game: what it pays, exactly once.
namespace server::Scores {

Json Score(Call& call, const Json& arguments);

// The developer screens' form: a story series against the current opponent, without card points.
Json TypedScore(Call& call, const Json& arguments);

// The amount that the game shows for `base` at `level`, in the same single precision.
int CoinsAtLevel(const Content& content, int base, int level);

} // namespace server::Scores
