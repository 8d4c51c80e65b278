/*
 * Turns a finished game into experience, coins, gems, levels and statistics. ReadGame checks the
 * request against the limits of a card deck; CreditOnce stores the request's text, and only a new
 * one reaches Credit. There Story decides whether it was a first win, which settles the prize;
 * then the game is counted, its points go to the tournament and any new levels are paid. A
 * repeated request gets a zero prize but the current totals.
 */
#include "server/topics/Scores.h"

#include "server/topics/Prizes.h"
#include "server/topics/Story.h"
#include "server/topics/Tournaments.h"
#include "server/topics/UserData.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace server::Scores {
namespace {

constexpr int pointsInDeck = 120;

// How a request, the configuration and the statistics call a mode.
struct Mode {
    std::string name, config, statistic;
    bool offersWheel = false;
};

// The order matters, since singleMode and storyMode refer to entries by index. Game::mode points
// into this array too, so comparing addresses is enough to tell a story game.
const std::array<Mode, 3> modes{{{"Single", "SINGLE", "single", true},
                                 {"Multiplayer", "MULTI", "multi", false},
                                 {"StoryMode", "STORY", "story", true}}};
const Mode &singleMode = modes[0], &storyMode = modes[2];

struct Game {
    const Mode* mode = nullptr;
    bool won = false;
    int score = 0;
    int claimedLevel = 0;
    std::optional<Story::Series> series;
};

struct Prize {
    int experience = 0, coins = 0, gems = 0;
};

Story::Series ReadSeries(const Json& arguments, bool won)
{
    const std::string text = TextAt(arguments, "opponentIndex");
    int index = 0;
    // The whole text must be a number, so "" and "12a" are refused. "-1" passes here and is
    // refused by Story::Record.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal("\"opponentIndex\" is no number");
    return {TextAt(arguments, "WorldId"), index, won, BoolAt(arguments, "unlockStar")};
}

Game ReadGame(const Json& arguments)
{
    const auto mode = std::ranges::find(modes, TextAt(arguments, "MODE"), &Mode::name);
    if (mode == modes.end()) throw Refusal("There is no such mode");
    TextAt(arguments, "DATETIME"); // what tells two equal games apart
    const int own = IntAt(arguments, "PLY_SCORE", 0, pointsInDeck);
    // Both players draw from one deck, so with 70 own points the opponent's limit is 50.
    const int other = IntAt(arguments, "OPP_SCORE", 0, pointsInDeck - own);
    const bool won = IntAt(arguments, "WON", 0, 1) == 1;
    if (won && own <= other) throw Refusal("A win needs more points than the opponent has");
    // Only a win scores, and at most its own card points: a win by 70 to 50 has the limit 70, a
    // loss 0.
    Game game{&*mode, won, IntAt(arguments, "SCORE", 0, won ? own : 0),
              IntAt(arguments, "USER_LEVEL", 0, std::numeric_limits<int>::max())};
    if (game.mode == &storyMode) game.series = ReadSeries(arguments, won);
    return game;
}

Prize WinPrize(const Content& content, const Mode& mode, int level)
{
    const Json& configs = content.configs;
    return {configs["ExpConfig"]["EXP_" + mode.config + "_GAME_WON"],
            CoinsAtLevel(content, configs["CoinsConfig"]["COINS_WIN_" + mode.config], level),
            configs["GemsConfig"]["GEMS_WIN_" + mode.config]};
}

// A lost game pays experience only. A won story game pays the opponent's own reward the first
// time, and after that a single-player win without gems.
Prize PrizeOf(const Content& content, const Game& game, const Story::Advance& advance, int level)
{
    if (!game.won) return {content.configs["ExpConfig"]["EXP_" + game.mode->config + "_GAME"]};
    if (!game.series) return WinPrize(content, *game.mode, level);
    if (const auto& reward = advance.reward) return {(*reward)["xp"], (*reward)["coins"], (*reward)["gems"]};
    Prize replay = WinPrize(content, singleMode, level);
    replay.gems = 0;
    return replay;
}

Json ToJson(const Prize& prize)
{
    return {{"xp", prize.experience}, {"coins", prize.coins}, {"gems", prize.gems}};
}

void Count(Profile& profile, const Game& game, const Prize& prize)
{
    const std::string& mode = game.mode->statistic;
    auto& counters = profile.counters;
    ++counters["total_games_played"];
    ++counters[mode + "_games_played"];
    counters["total_games_won"] += game.won;
    counters[mode + "_games_won"] += game.won;
    counters[mode + "_coins_won"] += prize.coins;
    counters[mode + "_gems_won"] += prize.gems;
    counters[mode + "_score"] += game.score;
    // Both references are held while the second key may be inserted, so the map must not move its
    // elements. With streak and longest at 4, a win makes both 5; a loss then sets the streak to 0
    // and leaves the longest at 5.
    int& streak = counters["continuos_" + mode + "_won"];
    int& longest = counters["max_continuos_" + mode + "_won"];
    streak = game.won ? streak + 1 : 0;
    longest = std::max(longest, streak);
}

// Pays the rows of the levels above `from` up to `to`, and returns what the reply says of it.
Json GrantLevels(Call& call, Profile& profile, int from, int to, bool withWheel)
{
    int coins = 0, gems = 0;
    // Row n holds the reward for reaching level n + 1, so a rise from 2 to 4 pays rows 2 and 3.
    // However many levels are gained, the wheel spins once at most.
    for (int row = from; row < to; ++row) {
        const Json& reward = call.content.configs["LevelXpConfig"][row]["reward"];
        coins += reward["coins"].get<int>();
        gems += reward["gems"].get<int>();
    }
    Json rewards{{"experienceLevels", {to}}, {"currency", {{"coins", coins}, {"gems", gems}}}};
    profile.Grant(rewards["currency"]);
    if (withWheel) rewards["wheel"] = Prizes::SpinForFree(call, profile);
    return rewards;
}

// Returns what the reply says of this game alone.
Json Credit(Call& call, Profile& profile, const Game& game)
{
    const int oldLevel = UserData::LevelOf(call.content, profile.experience);
    const Story::Advance advance =
        game.series ? Story::Record(call, profile, *game.series) : Story::Advance();
    // The request can lower the level that scales the coins but not raise it: stored 5 and claimed
    // 7 count as 5.
    const Prize prize = PrizeOf(call.content, game, advance, std::min(oldLevel, game.claimedLevel));
    profile.experience += prize.experience;
    profile.Grant(ToJson(prize));
    // Experience is left out, so doubling a win pays coins and gems only.
    if (game.won) profile.winToDouble = {{"coins", prize.coins}, {"gems", prize.gems}};
    Count(profile, game, prize);
    Tournaments::AddScore(call, profile, game.score);

    Json data{{"rewards", {{"game", ToJson(prize)}}}};
    if (const int level = UserData::LevelOf(call.content, profile.experience); level > oldLevel)
        data["rewards"].update(
            GrantLevels(call, profile, oldLevel, level, game.won && game.mode->offersWheel));
    if (advance.gotLastStar) data["story"]["gotStarAchievements"] = true;
    return data;
}

// A resent score is the same text, with the second at which the game ended; nobody ends two in one second.
Json CreditOnce(Call& call, const Game& game)
{
    Profile& profile = call.Caller();
    // The insert is also the test: no row changed means that this text is already stored.
    const bool isNew =
        call.db.Execute("INSERT OR IGNORE INTO scores VALUES (?, ?)", profile.id, call.requestText) > 0;
    Json data = isNew ? Credit(call, profile, game) : Json{{"rewards", {{"game", ToJson(Prize())}}}};
    data.update({{"experiencePoints", profile.experience},
                 {"newUserLevel", UserData::LevelOf(call.content, profile.experience)},
                 {"attribute", UserData::Attributes(call.content, profile)}});
    Tournaments::AnnounceEnd(call, profile, data);
    return data;
}

} // namespace

int CoinsAtLevel(const Content& content, int base, int level)
{
    const float factor = content.configs["CoinsConfig"]["FACTOR_LEVEL"];
    // With base 10, factor 0.25 and level 3 this is 7.5 + 10, cut to 17. Level 0 gives the base
    // itself.
    return int(factor * float(base) * float(level) + float(base));
}

Json Score(Call& call, const Json& arguments)
{
    return Result(CreditOnce(call, ReadGame(arguments)));
}

Json TypedScore(Call& call, const Json& arguments)
{
    TextAt(arguments, "DATETIME");
    Game game{.mode = &storyMode, .won = IntAt(arguments, "WON", 0, 1) == 1};
    // No opponent is named, so Story::Record takes the current one. Score and claimed level stay
    // 0, so the tournament gets no points and a replay pays the unscaled base in coins.
    game.series = {.world = TextAt(arguments, "WorldId"), .won = game.won};
    Json data = CreditOnce(call, game);
    data["rewards"].erase("currency"); // the typed record has wallets there, not amounts
    data["story"] = Story::Positions(call.content, call.Caller());
    return Result(std::move(data));
}

} // namespace server::Scores
