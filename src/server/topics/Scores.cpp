#include "server/topics/Scores.h"

#include "server/topics/UserData.h"

#include <algorithm>
#include <limits>

namespace server::Scores {
namespace {

constexpr int pointsInDeck = 120;

// How the configuration and the statistics call a mode, and whose coins and gems its win pays.
struct Mode {
    std::string name, config, statistic, prize;
    bool offersWheel = false;
};

const std::array<Mode, 3> modes{{{"Single", "SINGLE", "single", "SINGLE", true},
                                 {"Multiplayer", "MULTI", "multi", "MULTI", false},
                                 {"StoryMode", "STORY", "story", "SINGLE", true}}};

struct Game {
    const Mode* mode = nullptr;
    bool won = false;
    int score = 0;
    int claimedLevel = 0;
};

struct Prize {
    int experience = 0, coins = 0, gems = 0;
};

Game ReadGame(const Json& arguments)
{
    const auto mode = std::ranges::find(modes, TextAt(arguments, "MODE"), &Mode::name);
    if (mode == modes.end()) throw Refusal("There is no such mode");
    TextAt(arguments, "DATETIME"); // what tells two equal games apart
    const int own = IntAt(arguments, "PLY_SCORE", 0, pointsInDeck);
    const int other = IntAt(arguments, "OPP_SCORE", 0, pointsInDeck - own);
    const bool won = IntAt(arguments, "WON", 0, 1) == 1;
    if (won && own <= other) throw Refusal("A win needs more points than the opponent has");
    return {&*mode, won, IntAt(arguments, "SCORE", 0, won ? own : 0),
            IntAt(arguments, "USER_LEVEL", 0, std::numeric_limits<int>::max())};
}

Prize PrizeOf(const Content& content, const Game& game, int level)
{
    const Json& configs = content.configs;
    if (!game.won) return {configs["ExpConfig"]["EXP_" + game.mode->config + "_GAME"]};
    return {configs["ExpConfig"]["EXP_" + game.mode->config + "_GAME_WON"],
            CoinsAtLevel(content, configs["CoinsConfig"]["COINS_WIN_" + game.mode->prize],
                         std::min(level, game.claimedLevel)),
            configs["GemsConfig"]["GEMS_WIN_" + game.mode->prize]};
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
    int& streak = counters["continuos_" + mode + "_won"];
    int& longest = counters["max_continuos_" + mode + "_won"];
    streak = game.won ? streak + 1 : 0;
    longest = std::max(longest, streak);
}

// Pays the rows of the levels above `from` up to `to`, and returns what the reply says of it.
Json GrantLevels(Call& call, Profile& profile, int from, int to, bool withWheel)
{
    int coins = 0, gems = 0;
    for (int row = from; row < to; ++row) {
        const Json& reward = call.content.configs["LevelXpConfig"][row]["reward"];
        coins += reward["coins"].get<int>();
        gems += reward["gems"].get<int>();
    }
    Json rewards{{"experienceLevels", {to}}, {"currency", {{"coins", coins}, {"gems", gems}}}};
    profile.Grant(rewards["currency"]);
    if (withWheel) {
        const Json& wheel = call.content.rules["wheel"];
        const int index = call.RandomBelow(wheel.size());
        profile.Grant(wheel[index]);
        rewards["wheel"] = {{"wheelRewards", wheel}, {"wheelIndex", index}};
    }
    return rewards;
}

} // namespace

int CoinsAtLevel(const Content& content, int base, int level)
{
    const float factor = content.configs["CoinsConfig"]["FACTOR_LEVEL"];
    return int(factor * float(base) * float(level) + float(base));
}

// A resent score is the same text, with the second at which the game ended; nobody ends two in one second.
Json Score(Call& call, const Json& arguments)
{
    Profile& profile = call.Caller();
    const Game game = ReadGame(arguments);
    if (call.db.Execute("INSERT OR IGNORE INTO scores VALUES (?, ?)", profile.id, call.requestText) == 0)
        return Result();

    const int oldLevel = UserData::LevelOf(call.content, profile.experience);
    const Prize prize = PrizeOf(call.content, game, oldLevel);
    profile.experience += prize.experience;
    profile.coins.Award(prize.coins);
    profile.gems.Award(prize.gems);
    Count(profile, game, prize);
    if (call.now <= profile.tournament.endTime) profile.tournament.score += game.score;

    const int level = UserData::LevelOf(call.content, profile.experience);
    Json rewards{{"game", {{"xp", prize.experience}, {"coins", prize.coins}, {"gems", prize.gems}}}};
    if (level > oldLevel)
        rewards.update(GrantLevels(call, profile, oldLevel, level, game.won && game.mode->offersWheel));
    return Result({{"rewards", std::move(rewards)},
                   {"experiencePoints", profile.experience},
                   {"newUserLevel", level},
                   {"attribute", UserData::Attributes(profile)}});
}

} // namespace server::Scores
