/*
 * Feeds server replies to the parsers of the player's state and reads back the static fields that
 * they fill. Those statics outlive a single reply, so a second Refresh in a test builds on what
 * the first one left. The experience and achievement tests call their classes directly, without a
 * running game.
 */
#include "state/User.h"
#include "driver/LocalDriver.h"
#include "state/config/ConfigDailyReward.h"
#include "state/model/ActionEXP.h"
#include "state/records/HandleAchievements.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void Refresh(Json data)
{
    // emplace leaves an existing key alone, so a test can bring its own server_time, as the
    // tournament test does with 1001.
    data.emplace("server_time", 1000);
    User::ParseUserDetails(Json{{"data", data}}, 0.2f);
}

} // namespace

TEST(User, ReadsItsAttributesLeniently)
{
    LocalDriver game;
    // Numbers and flags may come as text, and some attributes are JSON inside a string. The
    // unreadable heart must not keep the other attributes from being read.
    Refresh(ParseJson(
        R"({"experienceLevel":"7","newUser":"True","configs":{"DailyConfig":[{"coins":5}]},"attributes":{
        "avatar":"fb_1234","daily_progress":"{\"row\":9,\"lastTime\":5}","heart":"nonsense",
        "noAdsEndDate":9000000000000,"world_eu":"[3,0,2]","world_it":"[1,x]"}})"));
    EXPECT_EQ(User::USER_LEVEL, 7);
    EXPECT_TRUE(User::NEW_USER);
    EXPECT_EQ(User::USER_ID_FB, "1234");
    // Row 9 lies beyond the single configured day and comes out as 2.
    EXPECT_EQ(ConfigDailyReward::dailyProgress, 2);
    EXPECT_THAT(User::GetStarsList("eu"), ElementsAre(3, 0, 2));
    // A list that does not parse, a world without an attribute and an unknown name give an empty
    // list, not an exception.
    for (const char* world : {"it", "spr", "unknown"}) EXPECT_THAT(User::GetStarsList(world), IsEmpty());

    // The first reply's noAdsEndDate lies far beyond the server time of 1000; a reply without
    // attributes must not undo what it set.
    Refresh(Json::object());
    EXPECT_FALSE(User::SHOW_ADS_NO_PURCHASE) << "kept while there are no attributes";
    ConfigDailyReward::Initialize();
    EXPECT_TRUE(ConfigDailyReward::CheckShowPopDailyReward());
    // The check uses itself up: after Initialize it answers true once, then false.
    EXPECT_FALSE(ConfigDailyReward::CheckShowPopDailyReward());
}

TEST(User, ATournamentEndsOnlyAfterItsLastMillisecond)
{
    LocalDriver game;
    engine::Object listener;
    int endings = 0;
    User::OnTorneoExpired.Add(&listener, [&](float) { ++endings; });
    // The end time equals the first server time of 1000, which still counts as running; 1001 is
    // the first moment past it.
    Json data = ParseJson(R"({"attributes":{"torneo":"{\"endTime\":1000}"},
        "configs":{"TorneoConfig":[{"id":"a","name":{"en":"Cup"},"titlePrefix":{"en":"T"}}]},
        "tournamentExpired":{"status":200,"success":true,"data":{"torneoHide":true,
            "previousResults":{"tCode":"torneo_a","tRank":2,"score":9,"tClaimedAt":0},
            "tournamentConfigs":[{"tournamentCode":"torneo_b","entryFee":{"coins":3},"payoutRules":[
                {"reward":{"currency":{"gems":100}}},{"reward":{"currency":{"gems":10}}},{"reward":{}}]}]}}})");
    Refresh(data);
    EXPECT_EQ(endings, 0);
    data["server_time"] = 1001;
    Refresh(data);
    ASSERT_EQ(endings, 1);
    EXPECT_TRUE(User::dataGetNextTorneo->skip && User::dataTorneoAttributes->hide);
    // The code torneo_a leads to the configured id "a" and so to its name, while torneo_b has no
    // configuration and keeps its code as the name.
    EXPECT_EQ(User::dataGetNextTorneo->previousResult->nameTorneo, "Cup");
    EXPECT_EQ(User::dataGetNextTorneo->nextTorneoConfigs->nameTorneo, "torneo_b");
    // The 10 comes from the second rule: the 100 before it does not win, and the empty reward
    // after it does not wipe it.
    EXPECT_EQ(User::dataGetNextTorneo->nextTorneoConfigs->gemsReward, 10);
}

TEST(Experience, GivesTheLevelAndTheWayToTheNext)
{
    Tessavo::General::Utils::ActionEXP experience;
    experience.LevelXpList = {{.experience = 100}, {.experience = 300}};
    // 150 lies 50 into the 200 between the thresholds 100 and 300, hence 25 percent of level 1. At
    // 300 there is no further threshold, so the percentage stands at 100.
    for (const auto& [xp, level, percent] : {std::tuple{50, 0, 50}, {150, 1, 25}, {300, 2, 100}}) {
        experience.SetXp(xp);
        EXPECT_EQ(experience.Level, level);
        EXPECT_EQ(experience.Percent, percent);
    }
}

TEST(Achievements, WithoutAnOrderOrAKnownCategoryAreSkipped)
{
    Json list;
    // The first entry is kept although its qty is not a number. The second lacks an orderId and
    // the third has an unknown category, so both are left out without an error.
    for (const char* extra : {R"({"category":"story","orderId":"1","qty":"many"})", R"({"category":"story"})",
                              R"({"category":"special","orderId":"2"})"})
        list.push_back({{"status", "AWARDED"},
                        {"id", "a"},
                        {"invisibleUntilEarned", false},
                        {"extraData", ParseJson(extra)}});
    HandleAchievements::ParseAchievementJson(list, true);
    EXPECT_THAT(HandleAchievements::dictStory, ElementsAre(testing::Key("1")));
    EXPECT_THAT(HandleAchievements::dictTrofei, IsEmpty());
}
