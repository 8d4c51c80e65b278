/*
 * Plays whole games against the bot and disturbs them with lost links, absences and a rematch.
 * SetUp leaves the user at the table with the lead; each test then acts and usually ends with
 * PlayToTheEnd, which also checks that no card or point was lost or doubled. Until is the shared
 * way to wait, because it refreshes the player's view before each check.
 */
#include "cardgame/rules/Rules.h"
#include "online/OnlinePlayer.h"
#include "screens/ScreensFixture.h"

namespace {

// A player who is alone with the embedded backend, at the table with the bot.
class BotMatch : public ScreensFixture {
protected:
    void SetUp() override
    {
        // The player keeps working on the game built here, so the game has to be created first.
        player.emplace(game.emplace(Options{.dataDir = data.Path(), .scene = "main"}));
        player->OpenOnlineScreen();
        game->Press("btRandom");
        Until("the user's lead", [&] { return !player->PlayableCard().empty(); });
    }

    void Until(const std::string& what, const std::function<bool()>& holds, double seconds = 30)
    {
        // Look comes before the condition, which would otherwise judge an old view of the table.
        game->WaitUntil(
            what, [&] { return player->Look(), holds(); }, seconds);
    }

    void PlayToTheEnd()
    {
        Until(
            "the end", [&] { return player->PlayIfItsTurn(), game->Wait(0.3), player->HasEnded(); }, 120);
        // The deck is worth 120 points, so the two sides must add up to that whoever wins.
        EXPECT_EQ(player->Points().first + player->Points().second, 120);
        EXPECT_TRUE(Rules::IsWholeDeck(player->AllCards()));
    }

    std::optional<OnlinePlayer> player;
};

TEST_F(BotMatch, TheBotLeadsTheRematchAndThenHasHadEnough)
{
    PlayToTheEnd();
    Until("the way out", [&] { return player->Choose(false); });
    game->Press("btYes"); // the bot asks
    // One card lies on the table before the user has played, so it is the bot's, which leaves it
    // two of its three.
    Until("the bot's lead", [&] { return player->Thrown() == 1; });
    EXPECT_EQ(player->FoeHand().size(), 2u);
    PlayToTheEnd();
    // One row for each of the two games, since only one side here has a profile.
    EXPECT_EQ(AtBackend("SELECT request FROM scores").size(), 2u);

    // However many games it was willing to play, it does not wait this long.
    game->Run("skip 60");
    Until("the rematch button", [&] { return player->Choose(true); });
    game->WaitForMenu("popDeclineChallenge");
    game->Press("btOk");
    game->WaitForScene("main");
}

TEST_F(BotMatch, GoingOfflineWhileTheBotThinksGivesOneCard)
{
    game->Run("link off");
    player->PlayIfItsTurn();
    game->Press("btPlayOffline");
    // Both decks together hold one trick: the user's card and a single answer. A second answer
    // from the bot would also upset the whole-deck check at the end.
    Until("the trick", [&] { return player->CardsIn({"deck_user", "deck_foe"}).size() == 2; });
    PlayToTheEnd();
}

TEST_F(BotMatch, AShortOutageMendsItselfAndALongAbsenceEndsTheMatch)
{
    game->Run("link off");
    game->WaitForMenu("popOfflineMulti");
    game->Run("link on");
    Until(
        "the link", [&] { return !player->Shows("popOfflineMulti"); }, 12);

    // Nineteen seconds away is still forgiven; the twenty-one further down are not.
    for (const char* command : {"focus on", "focus off", "skip 19", "focus on"}) game->Run(command);
    EXPECT_FALSE(game->HasMenu("popQuitMatch"));

    // The bot's answer is pending when "Continue" asks for it again.
    Until("the user's lead", [&] { return !player->PlayableCard().empty(); });
    player->PlayIfItsTurn();
    // The short wait leaves too little time for the bot to answer before the user goes away.
    for (const char* command : {"wait 0.2", "focus off", "skip 21", "focus on"}) game->Run(command);
    game->Press("btYes");
    PlayToTheEnd();
}

} // namespace
