/*
 * Runs a server and two game processes, plays them against each other and checks the result
 * against the server's own database. Starting the first game starts the server, whose address both
 * games are given. From then on time passes only in Tick, which advances each game and renews its
 * snapshot, and the waiting methods are loops around it. At the end, ExpectServersResult plays the
 * stored history through the rules again and compares the points with those on the screen.
 */
#include "online/TwoPlayers.h"

#include "cardgame/rules/HandleDataDeck.h"
#include "cardgame/rules/Rules.h"
#include "state/UserLocalData.h"

#include <SQLiteCpp/Database.h>
#include <fstream>

namespace {

constexpr int fastest = 2, slowest = 0;
constexpr double longestGame = 900; // every other card may take a whole turn timer
// The server may hold its database locked for a moment; a query waits this long before it fails.
constexpr int databasePatienceMilliseconds = 5000;

} // namespace

// Members are initialized in the order of their declaration, and StartGame uses the seed, the
// folders, the server and its address. The two players must therefore stay declared after all of
// these.
TwoPlayers::TwoPlayers(Unseated, int seed)
    : seed(seed), anna(StartGame(annasGame, annasData, fastest)),
      bruno(StartGame(brunosGame, brunosData, slowest))
{
}

TwoPlayers::TwoPlayers(int seed) : TwoPlayers(Unseated(), seed)
{
    // Both reach the online screen before either searches, so that the two searches start close
    // together.
    for (OnlinePlayer* player : {&anna, &bruno}) player->OpenOnlineScreen();
    for (OnlinePlayer* player : {&anna, &bruno}) player->game.Press("btRandom");
    Until("the deal", [&] { return anna.Hand().size() == 3 && bruno.Hand().size() == 3; });
    // Anna leads the first match, so its first player is her id. ExpectServersResult depends on
    // this to tell the two apart.
    annasId = History()[0]["matchState"]["firstPlayer"];
}

void TwoPlayers::TearDown()
{
    for (OnlinePlayer* player : {&anna, &bruno}) EXPECT_THAT(player->game.Faults(), testing::IsEmpty());
}

void TwoPlayers::StartServer()
{
    const std::string listen = address.empty() ? "127.0.0.1:0" : address.substr(address.find("//") + 2);
    server.emplace("briscola-server",
                   std::vector<std::string>{"--listen", listen, "--data-dir", serverData.Path(), "--seed",
                                            std::to_string(seed)});
    address = server->ReadLine().value();
}

Driver& TwoPlayers::StartGame(std::optional<DriverProcess>& game, const TemporaryFolder& data,
                              int animationSpeed)
{
    if (!server) StartServer();
    // The stream is a temporary, closed at the end of this statement, so the settings are on disk
    // before the game starts. Its seed below includes the speed: with seed 1, Anna's game gets 3
    // and Bruno's 1.
    std::ofstream(data.Path() / "settings.json")
        << Driver::Json{{UserLocalData::KEY_ANIMATION_SPEED, animationSpeed}};
    return game.emplace(data.Path(),
                        std::vector<std::string>{"--scene", "main", "--server", address, "--seed",
                                                 std::to_string(seed + animationSpeed)});
}

void TwoPlayers::Tick()
{
    for (OnlinePlayer* player : {&anna, &bruno}) {
        // A frozen game gets no time and no new look, so questions about it are answered from
        // before it froze.
        if (player->frozen) continue;
        player->game.Wait(tick);
        player->Look();
    }
}

void TwoPlayers::Until(const std::string& what, const std::function<bool()>& holds, double seconds,
                       const std::function<void()>& act)
{
    // Time is counted in ticks, not on the real clock. The condition is tested before the limit,
    // so success on the last tick still counts: 30 seconds allow 121 ticks of 0.25 before this
    // throws.
    for (double waited = 0; !holds(); waited += tick) {
        if (waited > seconds)
            throw std::runtime_error("Waited in vain for " + what + "\nAnna: " + anna.Describe() +
                                     "\nBruno: " + bruno.Describe());
        if (act) act();
        Tick();
    }
}

void TwoPlayers::PlayUntil(const std::string& what, const std::function<bool()>& holds)
{
    Until(what, holds, longestGame, [this] {
        anna.PlayIfItsTurn();
        bruno.PlayIfItsTurn();
    });
}

void TwoPlayers::PlayToTheEnd()
{
    PlayUntil("the end", [this] { return anna.HasEnded() && bruno.HasEnded(); });
    ExpectServersResult(anna);
    ExpectServersResult(bruno);
}

void TwoPlayers::Press(OnlinePlayer& player, const std::string& control)
{
    Until(control, [&] { return player.CanTap(control); });
    player.game.Tap(control);
    Tick();
}

void TwoPlayers::Choose(OnlinePlayer& player, bool rematch)
{
    // The condition does the tapping itself: each false answer is followed by a tick, which brings
    // the next panel into view.
    Until("the choice of a rematch", [&] { return player.Choose(rematch); });
    Tick();
}

std::string TwoPlayers::AtServer(const std::string& query, const char* file) const
{
    SQLite::Database database((serverData.Path() / file).string(), SQLite::OPEN_READWRITE,
                              databasePatienceMilliseconds);
    return database.execAndGet(query);
}

Driver::Json TwoPlayers::History() const
{
    return Driver::Json::parse(
        AtServer("SELECT history FROM matches ORDER BY rowid DESC LIMIT 1", "matches.sqlite"));
}

void TwoPlayers::ExpectServersResult(const OnlinePlayer& player) const
{
    const Driver::Json history = History();
    // Two entries without a card, then one for each card of the deck. The loop below reads them in
    // pairs and needs this length.
    ASSERT_EQ(history.size(), 2u + Rules::CardsInDeck);
    // The last card of the deck gives the trump suit.
    const std::string trump =
        HandleDataDeck::StringToDeck(history[0]["matchState"]["deck"].get<std::string>()).back();

    std::pair points{0, 0};
    Driver::Json leader = history[0]["matchState"]["firstPlayer"];
    for (std::size_t i = 2; i < history.size(); i += 2) {
        EXPECT_EQ(history[i]["playerId"], leader) << "entry " << i;
        const std::string lead = history[i]["matchState"]["throwed"],
                          answer = history[i + 1]["matchState"]["throwed"];
        // AnswerWins adds 0 or 1 and so picks the lead's or the answer's entry. In the first trick
        // i is 2: if the answer wins, entry 3 names the winner, who must also lead entry 4.
        leader = history[i + Rules::AnswerWins(lead, answer, Rules::SuitOf(trump))]["playerId"];
        // True when Anna won and Anna is asked about, or when neither is the case, which means
        // Bruno on both counts.
        const bool isOwn = (leader == annasId) == (&player == &anna);
        (isOwn ? points.first : points.second) += Rules::PointsOf(lead) + Rules::PointsOf(answer);
    }
    EXPECT_EQ(player.Points(), points);
    EXPECT_TRUE(Rules::IsWholeDeck(player.AllCards()));
}
