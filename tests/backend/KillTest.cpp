// The game and the server die by SIGKILL at random moments while scores are on their way.
// BRISCOLA_KILLS="SEED KILLS" runs a long one; a failure names the seed and the kill that showed it.
#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "backend/queue/HandleQueue.h"
#include "driver/ChildProcess.h"
#include "driver/LocalDriver.h"
#include "engine/text/Strings.h"

#include <SQLiteCpp/Database.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Json = Driver::Json;

namespace {

constexpr std::int64_t daySeconds = 86'400;
constexpr int longestLifeMilliseconds = 2500;

// The order matters, because the test casts the numbers 0 to 2 to it.
enum class Victim { Game, Server, Both };

// What a game child does until it is killed, or until its queue is empty when it only delivers.
[[noreturn]] void PlayTheGame(const fs::path& data, const std::string& address, std::int64_t now, int report,
                              bool onlyDeliver)
{
    // Keeps the child's normal output out of the test's. Standard error stays open for the message
    // in the catch block.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    try {
        LocalDriver game({.dataDir = data, .server = address, .scene = "main"}, now);
        if (onlyDeliver) {
            game.WaitUntil("a login", BCConfig::Available, 60);
            game.WaitUntil(
                "the queue", [] { return HandleQueue::instance->Pending().empty(); }, 120);
            // This child is a fork of the test process. _exit leaves without running the
            // destructors and exit handlers that it inherited.
            _exit(EXIT_SUCCESS);
        }
        for (;;) {
            const std::string score = JsonStringServices::FormatJsonScore(1, "Single", 70, 50, 70, 1, 20, "",
                                                                          "", "", false, 0, true);
            BrainCloudServices::instance->ScoreEvent(score);
            // Only a score that is in a file has been stored.
            bool stored = false;
            for (const fs::directory_entry& file : fs::directory_iterator(data))
                stored = stored || (file.path().extension() == ".dat" &&
                                    engine::Contains(engine::ReadFile(file.path()).value_or(""), score));
            const std::string line = (stored ? "stored " : "held ") + score + '\n';
            // The line goes straight into the pipe, where it outlives a SIGKILL; a buffered stream
            // could lose it. It is written after the search of the files, so "stored" is never
            // claimed too early.
            if (write(report, line.data(), line.size()) != ssize_t(line.size())) _exit(EXIT_FAILURE);
            game.Wait(1.5); // a score a second at most, or two would be the same game
        }
    } catch (const std::exception& error) {
        std::cerr << "the game failed: " << error.what() << std::endl;
    }
    _exit(EXIT_FAILURE);
}

class Kills : public testing::Test {
protected:
    void StartServer()
    {
        // The first start takes any free port. Later ones repeat it, so a game that survived the
        // server's death can connect again.
        const std::string listen = address.empty() ? "127.0.0.1:0" : address.substr(address.find("//") + 2);
        server.emplace("briscola-server",
                       std::vector<std::string>{"--listen", listen, "--data-dir", serverData.Path()});
        address = server->ReadLine().value();
    }

    void StartGame(bool onlyDeliver = false)
    {
        int ends[2];
        // A server started later must not inherit the pipe's write end, or StopGame would wait for
        // an end of file that does not come. The forked game runs no exec and keeps its end.
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        // Each run's clock starts a day after the previous one's, so two runs cannot produce
        // scores in the same second.
        const std::int64_t now = LocalDriver::DefaultNow + ++runs * daySeconds;
        gamePid = fork();
        if (gamePid == 0) PlayTheGame(data.Path(), address, now, ends[1], onlyDeliver);
        // The parent's copy must go as well, so that the child's death closes the last write end.
        close(ends[1]);
        report = ends[0];
    }

    // The exit code, or -1 after a signal.
    int StopGame(int signal)
    {
        // Signal 0 sends nothing and just waits for the game to end by itself.
        if (signal) kill(gamePid, signal);
        int status = 0;
        // Clearing the pid tells the test that no game is running and a new one is due.
        waitpid(std::exchange(gamePid, 0), &status, 0);
        std::string said;
        for (char buffer[4096]; const ssize_t count = read(report, buffer, sizeof buffer);) {
            if (count < 0) break;
            said.append(buffer, count);
        }
        close(report);
        std::istringstream lines(said);
        // The first word tells the kind and the rest of the line is the score, which may itself
        // contain spaces.
        for (std::string kind, score; lines >> kind && std::getline(lines >> std::ws, score);)
            (kind == "stored" ? stored : held).insert(score);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Kill(Victim victim)
    {
        if (victim != Victim::Server) {
            // Any exit code other than -1 means that the game had already ended before the signal,
            // which is a failure in its own right.
            EXPECT_EQ(StopGame(SIGKILL), -1) << "the game ended by itself";
        }
        if (victim != Victim::Game) server->Stop(SIGKILL);
    }

    // What a kill may not leave behind: a file that cannot be read.
    void ExpectEverythingOpens()
    {
        // The file may be missing if the game died before writing it, but a file that exists must
        // hold a whole object. Parsing without exceptions turns broken text into a value that is
        // no object.
        const std::optional<std::string> settings = engine::ReadFile(data.Path() / "settings.json");
        if (settings) {
            EXPECT_TRUE(Json::parse(*settings, nullptr, false).is_object()) << *settings;
        }
        // Each line must match in full: a number, the event key and an object in braces. A line
        // cut off before its last brace fails.
        for (const fs::path& file : Files(data, ".dat"))
            for (const std::string& line : engine::Split(engine::ReadFile(file).value_or(""), '\n'))
                EXPECT_THAT(line, testing::MatchesRegex(R"([0-9]+\|\{"eventKey":"score"\}\|\{.*\})"));
        // Opened for writing, because SQLite may have to roll back a transaction that the kill
        // interrupted before it can read the file.
        for (const fs::path& file : Files(serverData, ".sqlite")) {
            try {
                SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, patienceMilliseconds);
                EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok") << file;
            } catch (const SQLite::Exception& error) {
                ADD_FAILURE() << file << " cannot be opened: " << error.what() << ", " << fs::file_size(file)
                              << " bytes";
            }
        }
        for (const TemporaryFolder* folder : {&data, &serverData})
            EXPECT_THAT(Files(*folder, ".damaged"), testing::IsEmpty()) << "a file was set aside";
    }

    // Those whose name ends with `extension`; ".damaged" also finds the numbered ones.
    static std::vector<fs::path> Files(const TemporaryFolder& folder, const std::string& extension)
    {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            if (const fs::path& file = entry.path();
                file.extension() == extension ||
                (extension == ".damaged" && file.extension().string().starts_with(".damaged-")))
                found.push_back(file);
        return found;
    }

    // The first column of each row.
    std::vector<std::string> AtServer(const std::string& query, const std::string& parameter = "")
    {
        SQLite::Database database((serverData.Path() / "backend.sqlite").string(), SQLite::OPEN_READONLY,
                                  patienceMilliseconds);
        SQLite::Statement statement(database, query);
        if (!parameter.empty()) statement.bind(1, parameter);
        std::vector<std::string> rows;
        while (statement.executeStep()) rows.push_back(statement.getColumn(0).getString());
        return rows;
    }

    static constexpr int patienceMilliseconds = 5000;

    TemporaryFolder data, serverData;
    std::optional<ChildProcess> server;
    std::string address;
    pid_t gamePid = 0;
    int report = -1, runs = 0;
    // Stored scores were seen in a file and must reach the server. Held ones were not, so they may
    // be lost and are merely counted.
    std::set<std::string> stored, held;
};

// Kills the game, the server or both again and again, restarts what died, and checks the files
// after each kill. A last run then delivers the queue undisturbed, and the server's records are
// compared with what the games reported.
TEST_F(Kills, LoseNoStoredScoreAndPayNoneTwice)
{
    std::uint64_t seed = 1;
    int kills = 3;
    // "7 200" means seed 7 and 200 kills. The same seed draws the same delays and victims, though
    // the processes' own timing can still differ.
    if (const char* wish = std::getenv("BRISCOLA_KILLS")) std::istringstream(wish) >> seed >> kills;
    std::mt19937_64 random(seed);

    StartServer();
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "BRISCOLA_KILLS=\"" << seed << ' ' << kill << '"');
        // The server comes first, since the game is given its address.
        if (!server) StartServer();
        if (!gamePid) StartGame();
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % longestLifeMilliseconds));
        // The first three kills take the game, the server and both in turn, so even the default
        // run covers each case. Later victims are random.
        const Victim victim = Victim(kill <= 3 ? kill - 1 : random() % 3);
        Kill(victim);
        // Kill leaves the dead process in the optional; emptying it makes the next round start a
        // new server.
        if (victim != Victim::Game) server.reset();
        ExpectEverythingOpens();
        // Stops at the first kill that did damage, before another one can blur the traces.
        if (HasFailure()) return;
    }
    // If only the server was killed last, the old game still runs. It has to go before another
    // game uses the same data folder.
    if (gamePid) StopGame(SIGKILL);
    if (!server) StartServer();
    StartGame(true);
    // Waits for the game to exit by itself, which it does with success only after its queue is
    // empty.
    ASSERT_EQ(StopGame(0), EXIT_SUCCESS) << "the queue was not delivered";
    ExpectEverythingOpens();

    // A profile's counters are written with its scores, in one transaction.
    int won = 0;
    // Adds up the wins of all profiles; one without counters adds 0. Four credited scores must
    // give four wins: five would mean a double payment, three a missing one.
    for (const std::string& state : AtServer("SELECT state FROM profiles"))
        won += Json::parse(state).value("counters", Json::object()).value("single_games_won", 0);
    const auto credited = AtServer("SELECT request FROM scores").size();
    EXPECT_EQ(won, int(credited)) << "a score was paid twice or not at all";
    // Exactly one row per score: none would be a loss, two a repeated delivery that was not
    // recognised.
    for (const std::string& score : stored)
        EXPECT_EQ(AtServer("SELECT profile FROM scores WHERE request = ?", score).size(), 1u) << score;
    std::cout << "kills: " << kills << ", scores stored: " << stored.size()
              << ", not yet in a file: " << held.size() << ", credited: " << credited << std::endl;
}

} // namespace
