/*
 * Keeps each player's way through the story worlds. A world's cities are flattened into one row of
 * opponents, and progress is an index into that row plus a set of indices with stars. Record
 * advances both after a won series; Positions and Attributes turn them back into places and star
 * lists. The row is rebuilt from the configuration each time, so stored indices depend on the
 * order and size of its cities.
 */
#include "server/topics/Story.h"

#include <algorithm>

namespace server::Story {
namespace {

struct Opponent {
    int city = 0, place = 0;
    bool isBoss = false;
};

// The journey through Europe sets out from a city that counts as won.
int FirstCityOf(const Json& world)
{
    return world["id"] == "eu" ? 1 : 0;
}

std::vector<Opponent> OpponentsOf(const Json& world)
{
    std::vector<Opponent> opponents;
    for (int city = 0; city < int(world["cities"].size()); ++city) {
        // A city with 3 sublevels gives places 0, 1 and 2 and the boss at 3, four opponents in
        // all.
        const int bossPlace = world["cities"][city]["sublevels"];
        for (int place = 0; place <= bossPlace; ++place)
            opponents.push_back({city, place, place == bossPlace});
    }
    return opponents;
}

const Json& Worlds(const Content& content)
{
    return content.configs["StoryWorldConfig"];
}

const Json& FindWorld(const Content& content, const std::string& id)
{
    for (const Json& world : Worlds(content))
        if (world["id"] == id) return world;
    throw Refusal("There is no such world");
}

Profile::WorldProgress ProgressIn(const Profile& profile, const Json& world)
{
    const auto progress = profile.story.find(world["id"]);
    return progress == profile.story.end() ? Profile::WorldProgress() : progress->second;
}

} // namespace

// The stored place decides, not what the game believed: a score that waited in its queue arrives late.
Advance Record(const Call& call, Profile& profile, const Series& series)
{
    const Json& world = FindWorld(call.content, series.world);
    const std::vector<Opponent> opponents = OpponentsOf(world);
    const int count = int(opponents.size());
    // The first opponent who can be played: if the opening city of "eu" has 3 sublevels, this is
    // index 4.
    const int first =
        int(std::ranges::find(opponents, FirstCityOf(world), &Opponent::city) - opponents.begin());
    const int current = std::max(first, ProgressIn(profile, world).next);
    // In a finished world next equals count, so the last boss stands in; beating it is a replay,
    // since index is then below current.
    const int index = series.opponent.value_or(std::min(current, count - 1));
    if (index < 0 || index >= count) throw Refusal("There is no such opponent");
    // An empty Advance leaves the progress as it was, and Scores pays a win that gets one as a
    // replay.
    if (!series.won || index < first || index > current) return {};

    Advance advance;
    Profile::WorldProgress& progress = profile.story[series.world];
    if (index == current) {
        advance.reward =
            world["cities"][opponents[index].city][opponents[index].isBoss ? "rewards" : "subRewards"];
        progress.next = index + 1;
        if (progress.next == count) profile.counters["world_" + series.world + "_completed"] = 1;
    }
    // The insert tells a new star from an old one, so the last star is announced once. Opponents
    // before first cannot earn any: a row of 20 with first at 4 needs 16 stars.
    if (series.earnsStar && progress.stars.insert(index).second &&
        int(progress.stars.size()) == count - first) {
        profile.counters["world_" + series.world + "_all_stars"] = 1;
        advance.gotLastStar = true;
    }
    return advance;
}

Json Positions(const Content& content, const Profile& profile)
{
    Json positions = Json::object();
    for (const Json& world : Worlds(content)) {
        const std::size_t next = ProgressIn(profile, world).next;
        if (next == 0) continue;
        const std::vector<Opponent> opponents = OpponentsOf(world);
        // A finished world has no next opponent, so its last boss is shown.
        const Opponent& at = opponents[std::min(next, opponents.size() - 1)];
        positions[world["id"].get<std::string>()] = {{"city", at.city},
                                                     {"subLvl", at.place},
                                                     {"atBoss", at.isBoss},
                                                     {"completed", next >= opponents.size()}};
    }
    return positions;
}

Json Attributes(const Content& content, const Profile& profile)
{
    Json attributes{{"story_progress", Positions(content, profile).dump()}};
    for (const Json& world : Worlds(content)) {
        // One 0 or 1 for each opponent: stars at 0 and 2 in a row of four give [1,0,1,0]. A stored
        // index past the end is left out.
        std::vector<int> stars(OpponentsOf(world).size());
        for (const std::size_t index : ProgressIn(profile, world).stars)
            if (index < stars.size()) stars[index] = 1;
        attributes["world_" + world["id"].get<std::string>()] = Json(stars).dump();
    }
    return attributes;
}

Json UpdateAttributes(Call& call, const Json& arguments)
{
    if (TextAt(arguments, "story_progress") != "{}") throw Refusal("The story's progress can only be reset");
    // With next at 0 a world drops out of Positions, and Record begins again at its first
    // opponent.
    for (auto& [world, progress] : call.Caller().story) progress.next = 0;
    return Result();
}

} // namespace server::Story
