/*
 * Plays out what becomes of a won game's score when the link drops, the process dies, no login
 * exists yet or the profile changes. SendWin reports the same win each time; the tests then let
 * the game run on and hold the player's coins and win counters against the request queue, seen in
 * memory through IsQueueEmpty and on disk through Stored. The kill cases copy the data folder and
 * start the game on the copy. The last test works on queue files directly.
 */
#include "backend/AccountFixture.h"
#include "backend/HandleLogin.h"
#include "backend/queue/HandleQueue.h"
#include "backend/queue/QueuePersistor.h"
#include "state/UserStats.h"
#include "state/config/Configs.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

void SendWin()
{
    BrainCloudServices::instance->ScoreEvent(
        JsonStringServices::FormatJsonScore(1, "Single", 70, 50, 70, 1, 20, "", "", "", false, 0, true));
}

int ShownPrize()
{
    // Needs the loaded configuration, so callers ask only after a login.
    return Configs::Instance.CoinsAtLevel(Configs::Instance.coinsConfig.value().COINS_WIN_SINGLE, 1);
}

std::vector<DataRequestQueue> Stored()
{
    // Follows the current profile; after a switch the old profile's file has to be read by its own
    // id.
    return QueuePersistor::Read(User::PROFILE_ID);
}

bool IsQueueEmpty()
{
    return HandleQueue::instance->Pending().empty();
}

} // namespace

OVER_BOTH_ROADS(Score);

TEST_P(Score, AWinPaysWhatItShowsOnceWhereverTheLinkDrops)
{
    Start();
    WaitForLogin();
    std::vector<int> outcomes;
    BrainCloudServices::OnSuccessScore.Add(&listener, [&](const Json&) { outcomes.push_back(200); });
    BrainCloudServices::OnFailScore.Add(&listener,
                                        [&](int status, const std::string&) { outcomes.push_back(status); });
    const int before = USER_COINS::BALANCE;
    SendWin();
    EXPECT_EQ(CoinsAtBackend(), before + ShownPrize());
    EXPECT_THAT(Stored(), IsEmpty());

    // The first pass cuts the link before the win is sent, the second just after. Either way one
    // request must stay stored until the link returns.
    for (const bool reachesBackend : {false, true}) {
        game->Wait(1);
        if (reachesBackend) SendWin();
        game->Run("link off");
        if (!reachesBackend) SendWin();
        game->Wait(2);
        EXPECT_THAT(Stored(), SizeIs(1));
        game->Run("link on");
        game->WaitUntil("the queue", IsQueueEmpty);
    }
    CoinsAtBackend();
    // One win before the loop and two inside it make three, so a win that is sent again must not
    // count twice.
    EXPECT_EQ(UserStats::single_games_won, 3);
    EXPECT_EQ(UserStats::single_coins_won, 3 * ShownPrize());
    // Only the first win was answered directly. The other two report 900 once each, and their
    // later delivery from the queue reports nothing more.
    EXPECT_THAT(outcomes, testing::ElementsAre(200, 900, 900));
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_P(Score, AScoreInFlightOutlivesAKill)
{
    Start();
    WaitForLogin();
    const int before = USER_COINS::BALANCE;
    SendWin();
    // The data folder as a kill would leave it.
    const TemporaryFolder killed;
    std::filesystem::copy(data.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    const auto queueFile = killed.Path() / QueuePersistor::GetFileName(User::PROFILE_ID);
    EXPECT_THAT(engine::ReadFile(queueFile).value(),
                testing::HasSubstr(R"(|{"eventKey":"score"}|{"api":"score")"));

    // The first run delivers the score and empties the file; the second finds nothing left, so the
    // coins may rise by one prize only.
    RunOnce(killed.Path(), 2);
    EXPECT_EQ(engine::ReadFile(queueFile), "");
    RunOnce(killed.Path());
    const Json settings = ParseJson(engine::ReadFile(killed.Path() / "settings.json").value());
    EXPECT_EQ(settings["cur1"], before + ShownPrize());
}

TEST_P(Score, WaitsForTheFirstLoginAndForALostOne)
{
    Start();
    SendWin();
    WaitForLogin();
    EXPECT_THAT(Stored(), SizeIs(1));
    // The score is still queued when the login rows go, so delivery has to get past that loss too.
    // The wait is 40 seconds instead of the default 30.
    RunSql("DELETE FROM logins");
    game->WaitUntil("the queue", IsQueueEmpty, 40);
    CoinsAtBackend();
    EXPECT_EQ(UserStats::single_games_won, 1);
}

TEST_P(Score, AScoreBeforeAnyLoginOutlivesAKill)
{
    Start();
    SendWin();
    ASSERT_FALSE(BCConfig::Available());
    const TemporaryFolder killed;
    std::filesystem::copy(data.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    // Ends the original game first, so that only the copy can add the row counted below.
    game.reset();
    const auto heldFile = killed.Path() / QueuePersistor::GetFileName("");
    EXPECT_THAT(engine::ReadFile(heldFile).value_or(""), testing::HasSubstr(R"(|{"eventKey":"score"}|)"));

    RunOnce(killed.Path(), 3);
    EXPECT_EQ(engine::ReadFile(heldFile), "");
    // With a server the database lies in the server's folder, otherwise in the game's own, which
    // here is the copy.
    const auto database = (server ? serverData : killed).Path() / "backend.sqlite";
    EXPECT_EQ(SQLite::Database(database.string()).execAndGet("SELECT count(*) FROM scores").getInt(), 1);
}

TEST_P(Score, StaysWithItsProfileAcrossASwitch)
{
    Start();
    WaitForLogin();
    const std::string first = User::PROFILE_ID;
    game->Run("link off");
    SendWin();
    // Gives the game a few frames with the link still off.
    game->Wait(0.1);
    game->Run("link on");
    HandleLogin::FB_BrainCloudAuthentication({"100200300", "a-token-of-the-social-network"}, true);
    game->WaitUntil("the other profile", [&] { return User::PROFILE_ID != first; });
    game->Wait(3);

    CoinsAtBackend();
    EXPECT_EQ(UserStats::single_games_won, 0);
    EXPECT_THAT(QueuePersistor::Read(first), SizeIs(1));
}

TEST(QueueFile, SkipsWhatCannotBeSentAndKeepsBarsInARequest)
{
    LocalDriver game;
    // Only the last line survives: the others are empty, lack bars, name another event or hold
    // broken JSON. Just the first two bars separate fields, so the request keeps "a|b".
    engine::DataFolder::Write(
        QueuePersistor::GetFileName("p"),
        "\nno bars\n1|{\"eventKey\":\"other\"}|{}\n2|[|{}\n3|{\"eventKey\":\"score\"}|a|b\n");
    const auto requests = QueuePersistor::Read("p");
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].jsonScriptData, "a|b");

    QueuePersistor::Write("/../escaped", requests);
    EXPECT_THAT(QueuePersistor::Read("/../escaped"), IsEmpty());
}
