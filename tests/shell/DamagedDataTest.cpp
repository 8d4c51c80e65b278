// Each file of the data folder emptied or garbled, and a disk that is full: the game starts, or says in one
// line what is wrong, and keeps whatever the player could still need.
#include "backend/JsonStringServices.h"
#include "backend/queue/QueuePersistor.h"
#include "driver/DriverProcess.h"
#include "driver/TemporaryFolder.h"
#include "engine/storage/Files.h"
#include "engine/text/Strings.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Json = Driver::Json;
using testing::IsEmpty;

namespace {

// One look is enough: its answer is the JSON line with a scene that RunGame keeps in seen.
constexpr const char* enoughToStart = "wait 5\nsee\nquit\n";

struct Outcome {
    int exitCode = -1;
    Json seen;                           // the last look
    std::vector<std::string> complaints; // what it said on the way out that was not information
};

// `briscola-drive` in a process of its own, reading `commands`.
Outcome RunGame(const fs::path& data, const std::string& commands)
{
    // The commands and both outputs lie in a folder of their own, so that they add nothing to the
    // data folder under test.
    const TemporaryFolder talk;
    engine::ReplaceFile(talk.Path() / "in", commands);
    // The driver is expected beside the test program: /proc/self/exe leads to the running binary,
    // and only the last part of that path is replaced.
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("briscola-drive");
    const int status = std::system(fmt::format("'{}' --data-dir '{}' --scene main <'{}' >'{}' 2>'{}'",
                                               driver.string(), data.string(), (talk.Path() / "in").string(),
                                               (talk.Path() / "out").string(), (talk.Path() / "err").string())
                                       .c_str());
    // std::system returns a wait status, from which the exit code must be taken out. The -1 stands
    // for an end that was not a normal exit.
    Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    // With false as its last argument, parse gives a discarded value instead of throwing, and
    // contains is false for it, so lines that are not JSON are passed over. A later look replaces
    // an earlier one.
    for (const std::string& line : engine::Split(engine::ReadFile(talk.Path() / "out").value_or(""), '\n'))
        if (const Json answer = Json::parse(line, nullptr, false); answer.contains("scene"))
            run.seen = answer;
    // A line counts as a complaint unless it is marked as information or a warning, so text in any
    // other form counts too.
    for (const std::string& line : engine::Split(engine::ReadFile(talk.Path() / "err").value_or(""), '\n'))
        if (!engine::Contains(line, " info: ") && !engine::Contains(line, " warning: "))
            run.complaints.push_back(line);
    return run;
}

// A player's folder after a first start, with a score that is still to be sent.
const fs::path& PlayedFolder()
{
    // Both statics are set up on the first call only, and later calls just return the path. The
    // tests share this folder, so they copy it and never run a game in it.
    static const TemporaryFolder folder;
    [[maybe_unused]] static const bool made = [] {
        // This start makes backend.sqlite, whose profile id is needed below to name the queue
        // file.
        RunGame(folder.Path(), enoughToStart);
        SQLite::Database database((folder.Path() / "backend.sqlite").string());
        const std::string profile = database.execAndGet("SELECT id FROM profiles").getString();
        // The queue line has three parts divided by bars: a number, a JSON key and the JSON
        // request itself.
        engine::ReplaceFile(
            folder.Path() / QueuePersistor::GetFileName(profile),
            R"(7|{"eventKey":"score"}|{"api":"score","args":{"DATETIME":"2026-01-01T10:00:00",)"
            R"("WON":1,"MODE":"Single","PLY_SCORE":70,"OPP_SCORE":50,"SCORE":70,"USER_LEVEL":1,)"
            R"("SCORE_EXPERIENCE":20,"OPP_ID":"","matchID":"","WorldId":"","unlockStar":false,)"
            R"("opponentIndex":"0","alreadyPlayed":true}})"
            "\n");
        return true;
    }();
    return folder.Path();
}

// Changes every seventh byte from the first on, then cuts the end off. Of 30 bytes 21 are kept (30
// * 2 / 3 + 1), with those at 0, 7 and 14 changed. There is no chance in it, so the same file is
// damaged in the same way each time.
std::string Garbled(std::string bytes)
{
    // The new byte always differs from the old one: the difference is 30 times the byte plus 17,
    // which is odd and so never 0 modulo 256.
    for (std::size_t at = 0; at < bytes.size(); at += 7) bytes[at] = char(bytes[at] * 31 + 17);
    // The added 1 keeps at least one byte of a file that had any: one byte gives 0 + 1.
    return bytes.substr(0, bytes.size() * 2 / 3 + 1);
}

// What the game keeps of a file that it cannot read: the file itself, or a copy set aside.
bool IsKept(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    // Matching the start of the name finds the file itself as well as a copy with something added
    // to its name. The bytes must be the same in full.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(name) && engine::ReadFile(entry.path()) == bytes)
            return true;
    return false;
}

// Accepts two ends: exit code 0 with a last look that shows main without errors, or any other code
// with exactly one complaint that contains the name.
void ExpectAStartOrOneLine(const Outcome& run, const std::string& name)
{
    std::cout << name << ": "
              << (run.exitCode == 0 ? "starts" : "says " + testing::PrintToString(run.complaints))
              << std::endl;
    if (run.exitCode == 0) {
        EXPECT_EQ(run.seen.value("scene", ""), "main");
        // A look without an entry for errors or missing counts as one with nothing to report.
        EXPECT_THAT(run.seen.value("errors", Json::array()), IsEmpty());
        EXPECT_THAT(run.seen.value("missing", Json::array()), IsEmpty());
    } else {
        // Guards the access to the first complaint. A failure here leaves only this function, so
        // the calling test goes on with its next file.
        ASSERT_THAT(run.complaints, testing::SizeIs(1));
        EXPECT_THAT(run.complaints[0], testing::HasSubstr(name));
    }
}

// The parameter chooses the damage: true empties the file, false garbles it.
class DamagedFile : public testing::TestWithParam<bool> {};

TEST_P(DamagedFile, LetsTheGameStartOrSaysWhyAndIsKept)
{
    const bool emptied = GetParam();
    const fs::path& played = PlayedFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(played)) {
        const std::string name = entry.path().filename();
        if (name == "lock") continue;
        SCOPED_TRACE(name);
        // A new copy for each file, so that the damage to one does not reach the run for the next.
        const TemporaryFolder folder;
        fs::copy(played, folder.Path(), fs::copy_options::recursive);
        const std::string damaged = emptied ? "" : Garbled(engine::ReadFile(entry.path()).value());
        engine::ReplaceFile(folder.Path() / name, damaged);

        ExpectAStartOrOneLine(RunGame(folder.Path(), enoughToStart), name);
        // A queue's unreadable lines are skipped; the rest can be made again.
        const bool holdsThePlayer =
            name == "settings.json" || name == "device-id" || name.ends_with(".sqlite");
        // An emptied file has no bytes left to look for. For a garbled one the damaged bytes are
        // what must survive, since those are what the game found.
        if (holdsThePlayer && !emptied) {
            EXPECT_TRUE(IsKept(folder.Path(), name, damaged));
        }
    }
}

// The empty first argument leaves out the prefix, so a test's name ends in /Emptied or /Garbled
// and has nothing in front of the class.
INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::Bool(),
                         [](const auto& info) { return info.param ? "Emptied" : "Garbled"; });

// A small disk, which needs the right to mount one. It is seen only by this process and its children, and
// goes with them however they end.
class SmallDisk {
public:
    SmallDisk()
    {
        // Each step needs the one before it: a mount namespace of its own, then private mounts so
        // that nothing spreads to the rest of the system, then 4 MB of memory as a disk over the
        // folder. The first failure ends the chain and leaves mounted false.
        mounted = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                  mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=4m") == 0;
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        // The body of a destructor runs before the members are destroyed, so the disk is taken off
        // the folder before the folder object goes.
        if (mounted) umount(folder.Path().c_str());
    }

    bool IsMounted() const { return mounted; }
    const fs::path& Path() const { return folder.Path(); }

    // Writes blocks of 4096 bytes until one no longer fits. The flush is needed because fwrite may
    // only fill a buffer and report success when the disk has no room left.
    void Fill()
    {
        const std::string block(4096, 'x');
        FILE* filler = std::fopen((Path() / "filler").c_str(), "w");
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    void Empty() { fs::remove(Path() / "filler"); }

private:
    TemporaryFolder folder;
    bool mounted = false;
};

// Maps file names to bytes for a comparison before and after a run. Left out are the filler, the
// lock and SQLite's -wal and -shm files, which come and go as a database is opened and closed. A
// file that cannot be read appears as empty.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (const std::string name = entry.path().filename();
            name != "filler" && name != "lock" && !name.ends_with("-wal") && !name.ends_with("-shm"))
            contents[name] = engine::ReadFile(entry.path()).value_or("");
    return contents;
}

// Covers two cases: a disk that is full before the start, and one that fills up while the game is
// running.
TEST(FullDisk, LetsTheGameStartOrSaysWhyAndLosesNothing)
{
    SmallDisk disk;
    if (!disk.IsMounted()) GTEST_SKIP() << "a small disk needs the right to mount one";
    fs::copy(PlayedFolder(), disk.Path(), fs::copy_options::recursive);
    fs::remove(disk.Path() / "lock");
    disk.Fill();
    // Taken once the disk is full, so that a difference can only come from the run that follows.
    const auto before = Contents(disk.Path());
    // The text looked for is the wording of the complaint here, not a file's name.
    ExpectAStartOrOneLine(RunGame(disk.Path(), enoughToStart), "the disk is full");
    EXPECT_EQ(Contents(disk.Path()), before) << "a full disk changed a file";

    disk.Empty();
    {
        // The block destroys this driver before another run uses the same folder.
        DriverProcess game(disk.Path(), {"--scene", "main"});
        game.Wait(8);
        disk.Fill();
        // The first-run road writes the settings at each step.
        for (const char* control : {"btCollect", "btContinue", "btPlay"}) {
            game.Execute(std::string("tap ") + control);
            game.Wait(3);
        }
        game.Wait(20);
        EXPECT_THAT(game.Faults(), IsEmpty());
        game.Execute("quit");
    }
    disk.Empty();
    // With room again the game has to start. The exit code is checked by itself because
    // ExpectAStartOrOneLine would also accept a refusal.
    const Outcome freed = RunGame(disk.Path(), enoughToStart);
    EXPECT_EQ(freed.exitCode, 0);
    ExpectAStartOrOneLine(freed, "");
    // Such a name would be a copy set aside, as if the file had been unreadable when only the
    // space was short.
    EXPECT_THAT(Contents(disk.Path()),
                testing::Not(testing::Contains(testing::Key(testing::HasSubstr("damaged")))));
}

} // namespace
