/*
 * Checks accounts at the backend: login, rewards, scores, names, social identities, bans and what
 * is written to disk. Most tests send a request as a player and compare the answer's status, or
 * the user data read before and after it. The tests steer time through now, and Restart shows that
 * a result rests on stored data and not on memory.
 */
#include "engine/storage/Files.h"
#include "server/core/Database.h"
#include "support/TestBackend.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// One day in milliseconds.
constexpr std::int64_t day = 86'400'000;

struct Account : testing::Test, TestBackend {
    // A consistent result: the points add up to 120, and SCORE is the player's 70 after a win and
    // 0 after a loss. The second sets the game apart from others, so sending the same one twice
    // counts as a repetition.
    static Json Game(int second, bool won, int level = 1)
    {
        return {{"DATETIME", fmt::format("2026-01-15T12:00:{:02}", second)},
                {"WON", int(won)},
                {"MODE", "Single"},
                {"PLY_SCORE", won ? 70 : 50},
                {"OPP_SCORE", won ? 50 : 70},
                {"SCORE", won ? 70 : 0},
                {"USER_LEVEL", level}};
    }

    // The external id stays the same, so calls differ only in the secret that is to prove it.
    static Json Social(const std::string& secret)
    {
        return {{"type", "Facebook"},
                {"externalId", "42"},
                {"secret", secret},
                {"forceCreate", true},
                {"extra", {{"name", "Giulia"}, {"avatar", "fb_42"}}}};
    }

    // Each test begins with this first login, which already includes the first daily reward.
    Player anna = LogIn("anna");
};

TEST_F(Account, IsCreatedOnceAndGetsTheDailyRewardOnceADay)
{
    EXPECT_EQ(anna.data["newUser"], true);
    EXPECT_EQ(anna.data["experienceLevel"], 1);
    EXPECT_EQ(Coins(anna), 525);

    Restart();
    const Player again = LogIn("anna");
    EXPECT_EQ(again.data["newUser"], false);
    EXPECT_EQ(again.data["profileId"], anna.data["profileId"]);
    EXPECT_EQ(Coins(again), 525);

    now += day;
    // The next day's login adds 40 to the 525, whereas the second login on the first day added
    // nothing.
    EXPECT_EQ(Coins(LogIn("anna")), 565);
}

TEST_F(Account, AScoreIsPaidOnceAtTheRealLevel)
{
    // The claimed level 50 must not raise the payment, since the player is at level 1.
    Request(anna, "score", Game(5, true, 50));
    Restart();
    // The repetition is answered with success, so a client that missed the first answer can stop
    // sending, but it is neither paid nor counted again.
    EXPECT_EQ(Request(anna, "score", Game(5, true, 50))["status"], 200);
    Request(anna, "score", Game(1, false));

    const Json data = UserData(anna);
    EXPECT_EQ(data["currency"]["coins"]["balance"], 525 + 22);
    EXPECT_EQ(data["experiencePoints"], 25);
    EXPECT_EQ(data["statistics"]["single_games_played"], 2);
    // The loss arrived last and ends the streak, while the longest streak keeps the one win.
    EXPECT_EQ(data["statistics"]["continuos_single_won"], 0);
    EXPECT_EQ(data["statistics"]["max_continuos_single_won"], 1);
}

TEST_F(Account, ALevelUpGrantsItsRowAndTheWheelThatItShows)
{
    Request(anna, "score", Game(1, true));
    EXPECT_FALSE(Request(anna, "score", Game(2, true))["data"]["rewards"].contains("experienceLevels"));
    const Json rewards = Request(anna, "score", Game(3, true))["data"]["rewards"];
    EXPECT_EQ(rewards["experienceLevels"], Json({2}));
    // The index in the answer points at the prize that was granted, so the balance has to match
    // the wheel the player sees.
    const Json prize = rewards["wheel"]["wheelRewards"][rewards["wheel"]["wheelIndex"].get<int>()];
    // Three wins at 22 and the level's 100 come on top of 525. A prize without coins adds 0.
    EXPECT_EQ(Coins(anna), 525 + 3 * 22 + 100 + prize.value("coins", 0));
}

TEST_F(Account, BadRequestsAreRefusedAndChangeNothing)
{
    const Json before = UserData(anna);
    // Each change spoils one field of a result that is otherwise accepted, so the refusal can be
    // put down to that field.
    for (const Json& change : {Json{{"PLY_SCORE", 121}}, Json{{"SCORE", 9999}}, Json{{"WON", "1"}},
                               Json{{"MODE", "x"}}, Json{{"PLY_SCORE", 10}}}) {
        Json game = Game(1, true);
        game.update(change);
        EXPECT_EQ(Request(anna, "score", game)["status"], 400) << change;
    }
    for (const Json& change :
         {Json{{"avatar", "../x"}}, Json{{"deck", "x"}}, Json{{"name", "a\nb"}}, Json("text")})
        EXPECT_EQ(Request(anna, "updateuserinfo", change)["status"], 400) << change;
    // Invalid UTF-8, nesting far too deep and an oversized body still have to be answered with
    // readable JSON.
    for (const std::string& junk :
         {std::string("\xFF{"), std::string(20'000, '['), std::string(100'000, ' ') + "{}"})
        EXPECT_EQ(Json::parse(backend->Handle(junk))["status"], 400);
    for (const char* name : {"../configs.json", "nothing"})
        EXPECT_EQ(Call(anna.token, "fileInfo", {{"folder", "/data/"}, {"name", name}})["status"], 400);
    EXPECT_EQ(Request(anna, "store")["status"], 405);
    // The session id is not a token and must not be accepted as one.
    EXPECT_EQ(Request({anna.data["sessionId"]}, "UserInfo")["reason_code"], 40304);
    EXPECT_EQ(UserData(anna), before);
}

TEST_F(Account, ANameIsTakenInAnyLetterCase)
{
    EXPECT_EQ(Request(anna, "updateuserinfo", {{"name", "Niccolò"}})["data"]["name"], "Niccolò");
    // The names differ in the accented letter too, so folding plain ASCII would not be enough. The
    // refusal takes the place of the name inside the answer.
    EXPECT_EQ(Request(LogIn("bruno"), "updateuserinfo", {{"name", "NICCOLÒ"}})["data"]["name"]["status"],
              407);
}

TEST_F(Account, ASocialIdentityBelongsToOneProfile)
{
    EXPECT_EQ(Call(anna.token, "attachIdentity", Social("right"))["status"], 200);
    EXPECT_EQ(UserData(anna)["attributes"]["avatar"], "fb_42");
    // The same identity is refused with one code for its owner and with another for a different
    // player.
    EXPECT_EQ(Call(anna.token, "attachIdentity", Social("right"))["reason_code"], 40211);
    EXPECT_EQ(Call(LogIn("bruno").token, "attachIdentity", Social("right"))["reason_code"], 40207);
    EXPECT_EQ(Call("", "authenticate", Social("wrong"))["reason_code"], 40307);
    // Although forceCreate is set, the known identity leads to Anna's profile and not to a new
    // one.
    EXPECT_EQ(Call("", "authenticate", Social("right"))["data"]["profileId"], anna.data["profileId"]);
}

TEST_F(Account, ABanAnswersTheLoginAndFailsWhatFollows)
{
    // Written straight into the table while the backend is running, so the ban has to be noticed
    // without a restart.
    server::Database(folder.Path() / "backend.sqlite").Execute("UPDATE profiles SET banned = 1");
    const Player banned = LogIn("anna");
    EXPECT_EQ(banned.data["status"], 406);
    EXPECT_EQ(Request(banned, "UserInfo")["status"], 406);
    EXPECT_FALSE(backend->OpenChannel(banned.token, {}));
}

TEST_F(Account, NoSecretReachesTheDisk)
{
    const std::string device = "device-of-the-tests-anna";
    Request(anna, "checkreview",
            {{"deviceId", device}, {"rate", 2}, {"message", "Too hard\nDEVICE ID: " + device}});
    // The backend is closed before the raw bytes of its database are read.
    backend.reset();
    const std::string stored = engine::ReadFile(folder.Path() / "backend.sqlite").value();
    // Shows that the message was stored at all, without which the two absences below would prove
    // nothing.
    EXPECT_TRUE(stored.find("Too hard") != stored.npos);
    EXPECT_TRUE(stored.find(device) == stored.npos);
    EXPECT_TRUE(stored.find(anna.token) == stored.npos);
}

TEST(Content, AMistakeNamesItsFileAndKey)
{
    const TemporaryFolder content;
    // The test spoils a copy, so the installed content stays intact for the others.
    std::filesystem::copy(engine::Resources::InstalledFolder() / "backend", content.Path());
    auto rules = nlohmann::json::parse(engine::ReadFile(content.Path() / "rules.json").value());
    rules["hearts"]["most"] = "five";
    engine::ReplaceFile(content.Path() / "rules.json", rules.dump());
    // The message has to name the file and the path to the key inside it, so that a mistake in the
    // content can be found.
    EXPECT_THAT(
        [&] {
            server::Backend({content.Path(), content.Path()});
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("rules.json: /hearts/most")));
}

} // namespace
