// The game in a real window, driven through the window's own loop on the real clock by a scripted player that
// lives on a thread of its own. It prints, as one line of JSON, what a frame costs on each screen, while
// cards fly and while the map scrolls, how long scene changes freeze the picture, the processor used while
// the game waits for the player's card, and the resident memory at the table over many games. With
// --first-frame it only prints "drawn" once the first frame is on the screen, and quits. bench/light runs it.

#include "app/App.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "driver/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "platform/ads/ConsentDialog.h"
#include "support/Playing.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <future>
#include <iostream>
#include <map>
#include <thread>
#include <unistd.h>

using namespace engine;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

namespace {

constexpr double touchGap = 1.0 / 60; // between the phases of a touch, so that each lands in its own frame
constexpr int dragSteps = 24;         // a slow scroll of the map
constexpr double lookAround = 1.5;    // seconds on each screen
constexpr Seconds patience(30);       // for the game to run a posted call
constexpr double idleSpan = 10;       // seconds of each idle measurement
constexpr double hintDelay = 15;      // when the table starts to show "Your turn"
constexpr float quickTime = 8;        // the time scale of the games that only count memory
constexpr double longestGame = 900;   // seconds

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double ResidentMiB()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Milliseconds: the median, the 99th percentile and the largest.
Json Spread(std::vector<double> seconds)
{
    if (seconds.empty()) return {{"frames", 0}};
    std::ranges::sort(seconds);
    const auto at = [&](double share) {
        return seconds[std::size_t(share * double(seconds.size() - 1))] * 1000;
    };
    return {
        {"frames", seconds.size()}, {"median", at(0.5)}, {"p99", at(0.99)}, {"max", seconds.back() * 1000}};
}

// What the loop reports, kept on the main thread. The scripted player's own calls are not counted.
class FrameLog {
public:
    void Watch(const Window::Frame& frame)
    {
        const Clock::time_point end = Clock::now();
        const double logic = std::max(0.0, frame.logicSeconds - scriptSeconds);
        const double whole = std::max(0.0, frame.wholeSeconds - scriptSeconds);
        scriptSeconds = 0;
        const std::string& scene = Scenes::ActiveName();
        if (scene != lastScene) {
            if (!lastScene.empty())
                change = {scene,
                          end - std::chrono::duration_cast<Clock::duration>(Seconds(frame.wholeSeconds)),
                          lastProcessor};
            lastScene = scene;
        } else {
            const std::vector<std::string> menus = Sight::OpenMenus();
            logicByScreen[scene + (menus.empty() ? "" : " " + menus.back())].push_back(logic);
        }
        if (change) change->logicSeconds += logic;
        if (change && frame.drew) {
            sceneChanges.push_back({{"to", change->to},
                                    {"ms", Seconds(end - change->start).count() * 1000},
                                    {"logicMs", change->logicSeconds * 1000},
                                    {"processorMs", (ThreadSeconds() - change->processor) * 1000}});
            change.reset();
        }
        if (frame.drew && !phase.empty()) wholeByPhase[phase].push_back(whole);
        lastProcessor = ThreadSeconds();
    }

    // On the main thread, for the player's calls.
    template <class Call>
    auto Time(Call&& call)
    {
        const Clock::time_point start = Clock::now();
        struct Count {
            FrameLog& log;
            Clock::time_point start;
            ~Count() { log.scriptSeconds += Seconds(Clock::now() - start).count(); }
        } count{*this, start};
        return call();
    }

    Json Figures() const
    {
        Json screens = Json::object(), phases = Json::object();
        for (const auto& [screen, seconds] : logicByScreen) screens[screen] = Spread(seconds);
        for (const auto& [name, seconds] : wholeByPhase) phases[name] = Spread(seconds);
        return {{"logic", screens}, {"whole", phases}, {"sceneChanges", sceneChanges}};
    }

    std::string phase;

private:
    double scriptSeconds = 0;
    std::string lastScene;
    struct Change {
        std::string to;
        Clock::time_point start;
        double processor;        // of the main thread, before the change; what it did not use, it waited
        double logicSeconds = 0; // the rest is drawing
    };
    double lastProcessor = 0;
    std::optional<Change> change;
    std::map<std::string, std::vector<double>> logicByScreen, wholeByPhase;
    Json sceneChanges = Json::array();
};

FrameLog frames;

// Runs `call` in the game's next frame and returns what it returns.
template <class Call>
auto OnMain(Call call)
{
    auto promise = std::make_shared<std::promise<decltype(call())>>();
    auto answer = promise->get_future();
    MainThread::Post([promise, call = std::move(call)]() mutable {
        try {
            if constexpr (std::is_void_v<decltype(call())>) {
                frames.Time(call);
                promise->set_value();
            } else {
                promise->set_value(frames.Time(call));
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (answer.wait_for(patience) != std::future_status::ready)
        throw std::runtime_error("the game stopped running its frames");
    return answer.get();
}

void Sleep(double seconds)
{
    std::this_thread::sleep_for(Seconds(seconds));
}

void Touch(Touch::Phase phase, Vec2 point)
{
    OnMain([=] { Input::Push(engine::Touch{phase, point}); });
    Sleep(touchGap);
}

void Drag(Vec2 from, Vec2 to)
{
    Touch(Touch::Phase::Began, from);
    for (int step = 1; step <= dragSteps; ++step)
        Touch(Touch::Phase::Moved, glm::mix(from, to, float(step) / dragSteps));
    Touch(Touch::Phase::Ended, to);
}

// The driver's commands, carried out in the game's own frames.
class WindowDriver : public Driver {
public:
    Json Execute(const std::string& line) override
    {
        const std::size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank),
                          rest = blank == line.npos ? "" : line.substr(blank + 1);
        try {
            Json answer{{"ok", true}};
            if (command == "see") {
                answer.update(OnMain([] { return Sight::Describe(); }));
            } else if (command == "wait") {
                Sleep(*ParseNumber<double>(rest));
            } else if (command == "tap") {
                Tap(rest);
            } else {
                throw std::invalid_argument("the bench has no command \"" + command + '"');
            }
            return answer;
        } catch (const std::exception& error) {
            return {{"ok", false}, {"error", error.what()}};
        }
    }

    void SetPhase(std::string phase)
    {
        OnMain([phase = std::move(phase)] { frames.phase = phase; });
    }

    // Taps whichever of `controls` is there, if any.
    bool TapAny(std::initializer_list<const char*> controls)
    {
        for (const char* control : controls)
            if (HasControl(control)) return Tap(control), true;
        return false;
    }

private:
    void Tap(const std::string& name)
    {
        const std::optional<Vec2> point = OnMain([&] { return Sight::FindControl(name); });
        if (!point) throw std::invalid_argument("no control \"" + name + "\" can be reached");
        Touch(Touch::Phase::Began, *point);
        Touch(Touch::Phase::Ended, *point);
    }
};

// The processor's share of one core while nothing but waiting happens.
double IdleShare(double seconds)
{
    const double before = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    Sleep(seconds);
    return (ProcessorSeconds() - before) / Seconds(Clock::now() - start).count() * 100;
}

void VisitScreens(WindowDriver& game)
{
    const std::pair<const char*, const char*> steps[] = {
        {"btOptions", "OptionsMenu"}, {"btGameOptions", "GameOptionsMenu"},
        {"btClose", "OptionsMenu"},   {"btClose", "HomeMenu"},
        {"btProfile", "ProfileMenu"}, {"tabTrophies", "ProfileMenu"},
        {"btBack", "HomeMenu"},       {"btMenu", "BurgerMenu"},
        {"btHelp", "HelpMenu"},       {"helpRules", "TextMenu"},
        {"btBack", "HelpMenu"},       {"helpFaq", "FaqMenu"},
        {"btBack", "HelpMenu"},       {"helpInfo", "InfoMenu"},
        {"btBack", "HelpMenu"},       {"btBack", "BurgerMenu"},
        {"btContact", "WriteusMenu"}, {"btBack", "BurgerMenu"},
        {"btClose", "HomeMenu"},
    };
    for (const auto& [control, menu] : steps) {
        game.Press(control);
        game.WaitForMenu(menu);
        game.Wait(lookAround);
    }
}

// Into the first world of the story, where the map is dragged up and down.
void ScrollMap(WindowDriver& game)
{
    for (const char* control : {"next", "btPlay", "world_it"}) game.Press(control);
    game.WaitForScene("storyMode");
    game.Wait(3);
    game.TapAny({"btClose"});
    game.Wait(lookAround);
    game.SetPhase("map scrolls");
    for (int sweep = 0; sweep < 4; ++sweep) {
        const bool up = sweep % 2 == 0;
        Drag({225, up ? 650.f : 250.f}, {225, up ? 250.f : 650.f});
        game.Wait(1);
    }
    game.SetPhase("");
    game.Run("tap btBack");
    game.WaitForScene("main");
    game.WaitUntil("home", [&] {
        game.Wait(0.5);
        const Json menus = game.See()["menus"];
        if (!menus.empty() && menus.back() == "HomeMenu") return true;
        game.TapAny({"btClose", "btBack"});
        return false;
    });
    game.Press("previous"); // back to a game against the computer
}

bool MyTurn(WindowDriver& game)
{
    return !playing::PlayableCards(game.See()).empty();
}

// From the end panel of one game to the first card of the next.
void NextGame(WindowDriver& game)
{
    game.WaitUntil(
        "the next game",
        [&] {
            game.Wait(0.3);
            if (MyTurn(game)) return true;
            game.TapAny({"btContinue", "btCloseAd", "btNo", "btCloseWheel", "btClose"});
            return false;
        },
        longestGame);
}

Json Play(WindowDriver& game, int games)
{
    game.Press("btPlay");
    game.WaitForScene("table");
    game.WaitUntil("the first turn", [&] { return MyTurn(game); });
    const Json idle = {{"beforeHint", IdleShare(idleSpan)}};
    Sleep(hintDelay - idleSpan + 2);
    Json figures = {{"idle", {{"beforeHint", idle["beforeHint"]}, {"withHint", IdleShare(idleSpan)}}},
                    {"tableMiB", ResidentMiB()}};

    Json afterGames = Json::array();
    for (int played = 0; played < games; ++played) {
        game.SetPhase(played == 0 ? "cards fly" : "");
        if (played == 1) OnMain([] { Time::SetScale(quickTime); });
        playing::PlayGame(game);
        game.SetPhase("");
        afterGames.push_back(ResidentMiB());
        if (played + 1 < games) NextGame(game);
        if (played > 0) OnMain([] { Time::SetScale(quickTime); }); // an advert may reset it
    }
    figures["afterGamesMiB"] = afterGames;
    return figures;
}

Json Journey(int games)
{
    WindowDriver game;
    game.Press("btAccept");
    game.WaitForScene("main");
    game.WaitUntil("the first screen", [&] {
        game.Wait(0.5);
        if (game.HasControl("btContinue")) return true;
        game.TapAny({"btConsentNo", "btCollect", "btClose"});
        return false;
    });
    game.Press("btContinue");
    game.Press("btPlay");
    game.WaitForMenu("HomeMenu");
    game.Wait(lookAround);
    VisitScreens(game);
    ScrollMap(game);
    Json figures = Play(game, games);
    figures.update(OnMain([] { return frames.Figures(); }));
    figures["faults"] = game.Faults();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App parser("Measures Briscola in a real window; bench/light runs it", "bench-Light");
    bool firstFrame = false;
    int games = 50;
    parser.add_flag("--first-frame", firstFrame, "Print \"drawn\" at the first frame, and quit");
    parser.add_option("--games", games, "How many games to play for the memory")->check(CLI::PositiveNumber);
    Options options;
    options.Declare(parser);
    options.dataDir.clear(); // a temporary one, unless one is named
    if (const auto exitCode = Options::Parse(parser, argc, argv)) return *exitCode;
    std::optional<TemporaryFolder> data;
    if (options.dataDir.empty()) options.dataDir = data.emplace().Path();

    if (firstFrame)
        return App::RunInWindow(options, {}, [](const Window::Frame& frame) {
            if (!frame.drew) return;
            std::cout << "drawn" << std::endl;
            Engine::Quit();
        });

    int exitCode = EXIT_SUCCESS;
    std::thread player;
    const auto start = [&] {
        Settings::SetInt(platform::ConsentDialog::AnswerKey, 0);
        player = std::thread([&] {
            try {
                std::cout << Journey(games).dump() << std::endl;
            } catch (const std::exception& error) {
                std::cerr << "bench-Light: " << error.what() << '\n';
                exitCode = EXIT_FAILURE;
            }
            MainThread::Post([] { Engine::Quit(); });
        });
    };
    const int windowCode =
        App::RunInWindow(options, start, [](const Window::Frame& frame) { frames.Watch(frame); });
    if (player.joinable()) player.join();
    return windowCode == EXIT_SUCCESS ? exitCode : windowCode;
}
