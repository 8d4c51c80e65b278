// Something goes wrong at one card of a game. A sample runs by default; tools/fault-run tries every card.
#include "cardgame/rules/Rules.h"
#include "online/TwoPlayers.h"

#include <csignal>
#include <random>

namespace {

// The order matters: the values index faultNames and enter the seed of each case.
enum class Fault { CutLink, Freeze, RestartServer };
constexpr const char* faultNames[] = {"CutLink", "Freeze", "RestartServer"};

struct Case {
    Fault fault;
    int card; // the next to be thrown, from 1
};

// Less than a resend period, more than one, more than a turn timer, and more than two.
constexpr double outages[] = {3, 10, 26, 50};
// How long a table may take to find the backend again, before its pop-up counts as its end.
constexpr double recoveryTime = 40;

// Null unless the variable is set. Its presence asks for every card, and its value varies the
// seeds.
const char* WholeRunSeed()
{
    return std::getenv("BRISCOLA_FAULT_SEED");
}

std::vector<Case> Cases()
{
    if (!WholeRunSeed()) return {{Fault::CutLink, 7}, {Fault::Freeze, 22}, {Fault::RestartServer, 39}};
    std::vector<Case> cases;
    for (const Fault fault : {Fault::CutLink, Fault::Freeze, Fault::RestartServer})
        for (int card = 1; card <= Rules::CardsInDeck; ++card) cases.push_back({fault, card});
    return cases;
}

class Faults : public testing::WithParamInterface<Case>, public TwoPlayers {
protected:
    Faults() : TwoPlayers(SeedOfCase()) {}

    // Static because it runs before the base class is constructed. By default, freezing at card 22
    // gives 1 * 1000 + 1 * 100 + 22 = 1122; the seeds of a run stay distinct while card numbers
    // are below 100.
    static int SeedOfCase()
    {
        return (WholeRunSeed() ? std::atoi(WholeRunSeed()) : 1) * 1000 + int(GetParam().fault) * 100 +
               GetParam().card;
    }

    // Called with true and later with false around the outage. A restart of the server hits both
    // players, so the victim does not matter there.
    void SetFault(OnlinePlayer& victim, bool on)
    {
        switch (GetParam().fault) {
        case Fault::CutLink: victim.game.Run(on ? "link off" : "link on"); break;
        case Fault::Freeze: victim.frozen = on; break;
        // Killed outright, so the server gets no chance to save or say goodbye. The cast gives
        // both branches the type void.
        case Fault::RestartServer: on ? void(server->Stop(SIGKILL)) : StartServer();
        }
    }

    void PlayFor(double seconds)
    {
        // The parameter is a countdown that loses one tick at each check, while the games go on
        // being played.
        PlayUntil("time to pass", [&] { return (seconds -= tick) < 0; });
    }

    // Empty while its game goes on.
    std::string EndOf(const OnlinePlayer& player)
    {
        // Starts at zero on the first look and adds a tick for each check that finds the pop-up.
        // One check without it starts the count again, so only an unbroken 40 s counts as
        // "offline".
        double& cutOff = secondsCutOff[&player];
        cutOff = player.Shows("popOfflineMulti") ? cutOff + tick : 0;
        if (player.Shows("popUpFatalError")) return "error";
        if (cutOff > recoveryTime) return "offline";
        // A finished game counts as agreed only once no pop-up about the link or about loading
        // covers it.
        return player.HasEnded() && cutOff == 0 && !player.Shows("PopUpLoadingMenu") ? "agreed" : "";
    }

    void CheckEnd(OnlinePlayer& player, const std::string& end)
    {
        std::cout << "table: " << faultNames[int(GetParam().fault)] << ' ' << end << std::endl;
        EXPECT_TRUE(Rules::IsWholeDeck(player.AllCards()));
        // Only an agreed end can be compared with the server. The others must offer a button that
        // leads home or lets the game be finished offline.
        if (end == "agreed") return ExpectServersResult(player);
        Press(player, end == "error" ? "btOk" : "btPlayOffline");
        PlayUntil("the way out", [&] { return player.Scene() == "main" || player.HasEnded(); });
    }

    std::map<const OnlinePlayer*, double> secondsCutOff;
};

TEST_P(Faults, EachTableAgreesWithTheServerOrOffersAWayOut)
{
    // The victim and the outage come from the case's seed, so a failing case repeats with the same
    // choice.
    std::mt19937 random(seed);
    OnlinePlayer& victim = random() % 2 ? anna : bruno;
    const double outage = outages[random() % std::size(outages)];
    SCOPED_TRACE(testing::Message() << (&victim == &anna ? "Anna" : "Bruno") << " for " << outage << " s");

    // The slower table counts: for card 7, both must have seen six cards thrown.
    PlayUntil("the card", [&] { return std::min(anna.Thrown(), bruno.Thrown()) >= GetParam().card - 1; });
    SetFault(victim, true);
    PlayFor(outage);
    SetFault(victim, false);

    std::string annasEnd, brunosEnd;
    PlayUntil("both tables to end", [&] {
        // Both are asked at every check, outside the condition below, since EndOf counts time for
        // its player and a skipped call would lose a tick.
        annasEnd = EndOf(anna);
        brunosEnd = EndOf(bruno);
        return !annasEnd.empty() && !brunosEnd.empty();
    });
    CheckEnd(anna, annasEnd);
    CheckEnd(bruno, brunosEnd);
    // Zero when no profile appears twice; a second row for one player would make it 1.
    EXPECT_EQ(AtServer("SELECT count(*) - count(DISTINCT profile) FROM scores"), "0")
        << "a score was paid twice";
}

// Names each case after its fault and card, such as CutLink7.
INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(Cases()), [](const auto& info) {
    return faultNames[int(info.param.fault)] + std::to_string(info.param.card);
});

} // namespace
