/*
 * Loads the content folder's JSON files and holds each against an example of its form, so that
 * code using them can rely on the keys and kinds named there. Read parses a file and calls Check,
 * which walks value and example together; any failure becomes an exception that starts with the
 * file's name. The constructor reads everything at once, so a Content that exists has passed.
 * FilePath separately maps a requested name to a file under "files".
 */
#include "server/core/Content.h"

#include <fmt/format.h>
#include <fstream>

namespace server {

namespace fs = std::filesystem;

namespace {

// `shape` is an example of `value`: it must have each of its keys, with the same kind of value. A list in
// the shape gives the shape of every element, and asks for at least one.
void Check(const Json& value, const Json& shape, const std::string& where)
{
    // In a shape, 0 asks for a whole number that is not negative, so -1 and 1.5 fail, while 0.1
    // accepts any number, 2 included. Other kinds are compared by type alone: "" accepts every
    // string, even an empty one.
    const bool matches = shape.is_number()
                             ? (shape.is_number_float() ? value.is_number() : value.is_number_unsigned())
                             : value.type() == shape.type();
    // A shape of [] accepts any list, also an empty one; [""] needs at least one element.
    if (!matches || (shape.is_array() && !shape.empty() && value.empty()))
        throw std::runtime_error(
            fmt::format("{} must be like {}", where.empty() ? "/" : where, shape.dump()));
    // A missing key is checked as null and so fails against these shapes, with its path in the
    // message, such as "/TorneoConfig/0/id". Keys that the shape does not name are let through,
    // and {} accepts any object.
    if (shape.is_object())
        for (const auto& [key, member] : shape.items())
            Check(value.value(key, Json()), member, where + '/' + key);
    if (shape.is_array() && !shape.empty())
        for (std::size_t i = 0; i < value.size(); ++i)
            Check(value[i], shape[0], fmt::format("{}/{}", where, i));
}

Json Read(const fs::path& file, std::string_view shape)
{
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot be read");
        Json value = Json::parse(stream);
        Check(value, Json::parse(shape), "");
        return value;
    } catch (const std::exception& error) {
        // The stream, the parser and Check all throw without knowing the file, so its name is
        // added here for all three.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// FACTOR_LEVEL has 0.1 as its example because it may be a fraction; the other numbers here must be
// whole.
constexpr std::string_view configsShape = R"({
    "ExpConfig": {"EXP_SINGLE_GAME": 0, "EXP_MULTI_GAME": 0, "EXP_STORY_GAME": 0,
                  "EXP_SINGLE_GAME_WON": 0, "EXP_MULTI_GAME_WON": 0, "EXP_STORY_GAME_WON": 0},
    "CoinsConfig": {"COINS_WIN_SINGLE": 0, "COINS_WIN_MULTI": 0, "COINS_QUIT_MULTI": 0, "FACTOR_LEVEL": 0.1},
    "GemsConfig": {"GEMS_WIN_SINGLE": 0, "GEMS_WIN_MULTI": 0},
    "LevelXpConfig": [{"level": 0, "experience": 0, "reward": {"coins": 0, "gems": 0}}],
    "DailyConfig": [{"coins": 0, "gems": 0}],
    "TorneoConfig": [{"id": "", "name": {"it": "", "en": ""}, "titlePrefix": {"it": "", "en": ""}}],
    "CoinDropConfig": [{}],
    "GameVersion": {"AND_LAST_VERSION": 0, "AND_MINIMUM_VERSION": 0}})";

constexpr std::string_view rulesShape = R"({
    "newPlayer": {"names": [""], "coins": 0, "gems": 0},
    "hearts": {"most": 0, "refillSeconds": 0},
    "tournaments": {
        "principianti": {"winUpTo": 0, "fee": {"coins": 0, "gems": 0}, "prize": {"coins": 0, "gems": 0}},
        "regionale": {"winUpTo": 0, "fee": {"coins": 0, "gems": 0}, "prize": {"coins": 0, "gems": 0}},
        "nazionale": {"winUpTo": 0, "fee": {"coins": 0, "gems": 0}, "prize": {"coins": 0, "gems": 0}}},
    "pushTexts": {"chat": {"it": "", "en": ""}, "invite-friend": {"it": "", "en": ""},
                  "accept-friend": {"it": "", "en": ""}},
    "tournamentDays": 0, "winsBeforeReview": 0, "decks": [""], "wheel": [{}]})";

// "real" must be there but may be empty, while "virtual" needs at least one item. The members of
// "buyPrice" and "rewards" are not checked.
constexpr std::string_view storeShape = R"({"real": [], "virtual": [{
    "defId": "", "category": "", "type": "", "version": "", "image": "", "buyPrice": {}, "meta": {"rewards": {}}}]})";

constexpr std::string_view storyShape = R"([{"id": "", "cities": [{
    "sublevels": 0, "rewards": {"coins": 0, "gems": 0, "xp": 0}, "subRewards": {"coins": 0, "gems": 0, "xp": 0}}]}])";

constexpr std::string_view botsShape = R"([{"id": "", "name": "", "avatar": "", "experience": 0}])";

constexpr std::string_view achievementsShape = R"([{
    "id": "", "category": "", "title": {"it": "", "en": ""}, "image": "", "counter": "", "needed": 0}])";

// The maps are drawn from the same file; what is there for them alone is not sent.
Json ReadWorlds(const fs::path& file)
{
    // Read has already made sure that each world has a list of cities, so the loops below need no
    // checks. Erasing a "map" that is not there does nothing.
    Json worlds = Read(file, storyShape);
    for (Json& world : worlds) {
        world.erase("map");
        for (Json& city : world["cities"]) city.erase("map");
    }
    return worlds;
}

} // namespace

// `folder` is declared before the JSON members and is therefore set first; the reads depend on
// that order, as the parameter has been moved from by then.
Content::Content(fs::path contentFolder)
    : folder(std::move(contentFolder)), configs(Read(folder / "configs.json", configsShape)),
      rules(Read(folder / "rules.json", rulesShape)), store(Read(folder / "store.json", storeShape)),
      achievements(Read(folder / "achievements.json", achievementsShape)),
      bots(Read(folder / "bots.json", botsShape)), remote(Read(folder / "remote.json", "{}"))
{
    // Added after the check of configs.json, whose shape does not ask for this key. A value the
    // file had under it is replaced.
    configs["StoryWorldConfig"] = ReadWorlds(folder / "story.json");
}

std::optional<fs::path> Content::FilePath(std::string_view relative) const
{
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./";
    // A leading slash would make the path absolute, and the join below would then drop the folder.
    // ".." is refused anywhere, so "a..b" fails as well, and a backslash or colon is not among the
    // allowed characters.
    if (relative.starts_with('/') || relative.find("..") != relative.npos ||
        relative.find_first_not_of(allowed) != relative.npos)
        return std::nullopt;
    std::error_code ignored;
    const fs::path file = folder / "files" / relative;
    // With an error code the test does not throw, so a file that cannot be examined counts as
    // missing. An empty name leads to the folder itself and gives nothing.
    return fs::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

} // namespace server
