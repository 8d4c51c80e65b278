/*
 * Plays story games for one player and checks the progress, stars, trophies and hearts saved for
 * her. Play() reports a game against one opponent of a world, and Attribute() reads the saved
 * state, which is JSON text inside the JSON reply and so is parsed a second time. Opponents are
 * numbered through all cities of a world, while the progress splits that number into a city and a
 * place in it. Hearts depend on the clock, which the last test moves.
 */
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace {

struct Story : testing::Test, TestBackend {
    Json Cities(const std::string& id)
    {
        for (const Json& world : anna.data["configs"]["StoryWorldConfig"])
            if (world["id"] == id) return world["cities"];
        return {};
    }

    // Returns only the data of the reply, which is null for a world or an opponent that does not
    // exist.
    Json Play(const std::string& world, int opponent, bool won, bool star = false)
    {
        return Score(anna, won,
                     {{"MODE", "StoryMode"},
                      {"WorldId", world},
                      {"opponentIndex", std::to_string(opponent)},
                      {"unlockStar", star},
                      {"alreadyPlayed", false}})["data"];
    }

    Json Attribute(const std::string& name)
    {
        return Json::parse(UserData(anna)["attributes"][name].get<std::string>());
    }

    int Hearts() { return UserData(anna)["statistics"]["hearts"]; }

    int Trophies()
    {
        const Json list = Request(anna, "getAchievements")["data"]["achievements"];
        return int(std::count_if(list.begin(), list.end(),
                                 [](const Json& entry) { return entry["status"] == "AWARDED"; }));
    }

    Player anna = LogIn("anna");
};

TEST_F(Story, EuropeIsPlayedFromItsSecondCityToBothTrophies)
{
    const Json cities = Cities("eu");
    // A city has one opponent more than it has sublevels, the boss being the last. With 3
    // sublevels, 0 to 3 belong to the first city and the second starts at 4.
    const int first = cities[0]["sublevels"].get<int>() + 1;
    int opponent = first;
    for (int city = 1; city < int(cities.size()); ++city) {
        const int boss = cities[city]["sublevels"];
        for (int place = 0; place <= boss; ++place, ++opponent) {
            // Skipped for the first opponent, since no result in this world has been reported yet.
            if (opponent > first) {
                ASSERT_EQ(Attribute("story_progress")["eu"], Json({{"city", city},
                                                                   {"subLvl", place},
                                                                   {"atBoss", place == boss},
                                                                   {"completed", false}}));
            }
            // Every win but the first brings a star. That one gap holds the second trophy back
            // until the replay after the loop.
            const Json reply = Play("eu", opponent, true, opponent > first);
            EXPECT_FALSE(reply.contains("story"));
            // The boss pays the rewards of the city, the others its smaller ones.
            for (const auto& [kind, amount] : reply["rewards"]["game"].items())
                EXPECT_EQ(amount, cities[city][place == boss ? "rewards" : "subRewards"][kind]);
        }
    }
    const Json end = Attribute("story_progress")["eu"];
    EXPECT_EQ(end["completed"], true);
    EXPECT_EQ(end["city"], cities.size() - 1);
    // There is an entry for every opponent of the world, also for those of the first city, who
    // were never played.
    EXPECT_EQ(int(Attribute("world_eu").size()), opponent);
    EXPECT_EQ(Trophies(), 1);

    // The missing star completes the set. This is reported once: winning it again brings no news.
    EXPECT_TRUE(Play("eu", first, true, true)["story"].contains("gotStarAchievements"));
    EXPECT_FALSE(Play("eu", first, true, true).contains("story"));
    EXPECT_EQ(Trophies(), 2);
}

TEST_F(Story, OnlyAWinOverTheCurrentOpponentMovesOn)
{
    // Neither a loss nor a win over an opponent further on leaves any progress.
    Play("it", 0, false, true);
    Play("it", 1, true, true);
    EXPECT_EQ(Attribute("story_progress"), Json::object());
    Play("it", 0, true, true);
    const Json place = Attribute("story_progress");

    // Beating a past opponent again still pays, but does not move the story. The star won before
    // stays, although this game had none.
    EXPECT_EQ(Play("it", 0, true)["rewards"]["game"], Json({{"xp", 20}, {"coins", 22}, {"gems", 0}}));
    EXPECT_EQ(Attribute("story_progress"), place);
    EXPECT_EQ(Attribute("world_it")[0], 1);
    EXPECT_EQ(Attribute("world_it")[1], 0);
    for (const auto& [world, opponent] : {std::pair("it", -1), {"it", 9999}, {"moon", 0}})
        EXPECT_TRUE(Play(world, opponent, true).is_null());
}

TEST_F(Story, TheDeveloperScreensAdvanceAndResetIt)
{
    for (int i = 0; i < 5; ++i) {
        // No opponent is named here, so each win counts for the current one. It moves the story
        // but pays no currency.
        const Json data =
            Request(anna, "Score", {{"DATETIME", std::to_string(i)}, {"WON", 1}, {"WorldId", "it"}})["data"];
        EXPECT_FALSE(data["rewards"].contains("currency"));
        EXPECT_EQ(data["story"], Attribute("story_progress"));
    }
    EXPECT_GT(Attribute("story_progress")["it"]["city"], 0);
    // The progress can be emptied this way, but not set to something further on.
    EXPECT_EQ(Request(anna, "UpdateUserAttr", {{"story_progress", R"({"it":{"completed":true}})"}})["status"],
              400);
    Request(anna, "UpdateUserAttr", {{"story_progress", "{}"}, {"daily_progress", nullptr}});
    EXPECT_EQ(Attribute("story_progress"), Json::object());
}

TEST_F(Story, HeartsRunOutAndComeBackOneAPeriod)
{
    constexpr std::int64_t period = 1'200'000;
    const std::int64_t start = now;
    // Five hearts are there at the start, so the sixth game is refused. The wait runs from the
    // first heart spent; the later ones do not push it back.
    for (int i = 0; i < 6; ++i, now += 1000) EXPECT_EQ(Request(anna, "storystartmatch")["startMatch"], i < 5);
    EXPECT_EQ(Attribute("heart")["startTime"], start + period);

    // A heart already counts 2,000 ms before its time: at 2,001 it is not there yet, one
    // millisecond later it is.
    now = start + period - 2001;
    EXPECT_EQ(Hearts(), 0);
    ++now;
    EXPECT_EQ(Hearts(), 1);

    // Those that came due meanwhile are not lost to a prize that fills the row.
    now += 9 * period;
    Request(anna, "videorewardheart");
    // The nine periods fill the row to five, and the prize comes on top. Spending one leaves five,
    // so no wait may lie ahead.
    EXPECT_EQ(Hearts(), 6);
    Request(anna, "storystartmatch");
    EXPECT_LE(Attribute("heart")["startTime"], now);
}

} // namespace
