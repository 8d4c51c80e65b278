#pragma once

#include "server/core/Call.h"

// A world is a row of opponents: each city's own, then its boss. A player's progress is how far along that
// row they have come, and the star of each opponent.
namespace server::Story {

struct Series {
    std::string world;
    std::optional<int> opponent; // the current one when absent
    bool won = false, earnsStar = false;
};

struct Advance {
    std::optional<Json> reward; // for a first win; any other is a replay
    bool gotLastStar = false;
};

Advance Record(const Call& call, Profile& profile, const Series& series);

// From world id to the player's place in it, for the worlds in which they have won.
Json Positions(const Content& content, const Profile& profile);

// "story_progress", and the star list of every world.
Json Attributes(const Content& content, const Profile& profile);

// The one attribute that a player may write: "story_progress", and only to start again. Stars stay.
Json UpdateAttributes(Call& call, const Json& arguments);

} // namespace server::Story
