/*
 * Runs the game inside this process on virtual time and carries out the text commands of Driver.
 * Execute splits a line and catches errors, Dispatch chooses the action, and input, waiting and
 * focus changes all move the game on through Step. Step advances the wall clock and the engine by
 * one sixtieth of a second and waits for the network on both sides, so a slow reply does not
 * change what happens in which frame.
 */
#include "driver/LocalDriver.h"

#include "driver/Sight.h"
#include "engine/render/Renderer.h"
#include "engine/text/Strings.h"
#include "harness/HarnessScenes.h"

#include <thread>

using namespace engine;

namespace {

constexpr double frameLength = 1.0 / 60;
constexpr double longestWait = 1e9;
constexpr int dragFrames = 12;
constexpr glm::ivec2 defaultSize{450, 800};

const std::map<std::string, Key> keyOf{
    {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"pagedown", Key::PageDown}};

// Requires exactly count numbers and throws otherwise, so callers may index the result without
// checking.
std::vector<double> Numbers(const std::string& text, std::size_t count)
{
    std::vector<double> numbers;
    for (const std::string& word : Split(text, ' ')) {
        const std::optional<double> number = ParseNumber<double>(word);
        // Written as a negated comparison so that NaN is refused along with numbers that are too
        // large.
        if (!number || !(std::abs(*number) < longestWait))
            throw std::invalid_argument('"' + word + "\" is no number");
        numbers.push_back(*number);
    }
    if (numbers.size() != count) throw std::invalid_argument(fmt::format("expected {} number(s)", count));
    return numbers;
}

bool OnOrOff(const std::string& word)
{
    if (word != "on" && word != "off") throw std::invalid_argument("expected on or off");
    return word == "on";
}

// Virtual time stands still while a reply is on its way.
void AwaitNetwork()
{
    // Sleeps in real time, since virtual time moves only in Step.
    while (Web::IsBusy() || platform::BackendClient::Get().IsBusy())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void Photograph(const std::string& file)
{
    const Bitmap picture =
        Renderer::Photograph(Engine::Get().BuildDrawList(), Screen::Width(), Screen::Height());
    if (!ReplaceFile(file, picture.EncodePng())) throw std::runtime_error("cannot write " + file);
}

} // namespace

LocalDriver::LocalDriver(Options options, std::int64_t nowSeconds)
    : wallMilliseconds(double(nowSeconds) * 1000)
{
    static bool hasRun = false;
    // Marked before anything else is set up, so even a constructor that fails later uses up the
    // one run.
    if (std::exchange(hasRun, true))
        throw std::logic_error(
            "A process can run the game once: run tests through ctest, or use DriverProcess");

    // The temporary folder is held by a member, as the game needs it after the constructor
    // returns.
    if (options.dataDir.empty()) options.dataDir = temporaryData.emplace().Path();
    if (options.language.empty()) options.language = "en";
    if (!options.seed) options.seed = 1;
    // The game reads its wall clock from wallMilliseconds through this callback, so the skip
    // command and Step can move it.
    app.emplace(options, App::Host{options.size.value_or(defaultSize),
                                   [this] { return std::int64_t(wallMilliseconds); }});
    // The consent form would stand in the way of every script; its own tests delete this answer.
    Settings::SetInt(platform::ConsentDialog::AnswerKey, 0);
    // Registered before the start, so that these scenes are known when the app begins.
    RegisterHarnessScenes();
    app->Start();
    Step();
}

bool LocalDriver::HasQuit() const
{
    return Engine::Get().IsQuitting();
}

Driver::Json LocalDriver::Execute(const std::string& line)
{
    const std::size_t blank = line.find(' ');
    try {
        Json answer{{"ok", true}};
        // "wait 2" becomes the command "wait" with the rest "2"; a line without a blank has an
        // empty rest. The fields of the result are merged into the answer beside ok.
        answer.update(Dispatch(line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1)));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Driver::Json LocalDriver::Dispatch(const std::string& command, const std::string& rest)
{
    if (command == "see") return Sight::Describe();

    if (command == "wait") {
        Advance(Numbers(rest, 1)[0]);
    } else if (command == "tap") {
        TapAt(rest);
    } else if (command == "drag") {
        const std::vector<double> ends = Numbers(rest, 4);
        Drag({ends[0], ends[1]}, {ends[2], ends[3]});
    } else if (command == "type") {
        // Pushed input is taken up by the frame that follows, so the answer comes after the game
        // has seen it.
        Input::Push(rest);
        Step();
    } else if (command == "key") {
        if (!keyOf.contains(rest)) throw std::invalid_argument("expected back, enter, backspace or pagedown");
        Input::Push(keyOf.at(rest));
        Step();
    } else if (command == "focus") {
        Engine::Get().SetFocus(OnOrOff(rest));
        Step();
    } else if (command == "link") {
        platform::BackendClient::Get().SetLink(OnOrOff(rest));
    } else if (command == "skip") {
        // Moves the wall clock alone: no frame runs, and the game notices at its next step.
        wallMilliseconds += Numbers(rest, 1)[0] * 1000;
    } else if (command == "shot") {
        Photograph(rest);
    } else if (command == "quit") {
        Engine::Quit();
    } else {
        throw std::invalid_argument("there is no command \"" + command + '"');
    }
    return Json::object();
}

void LocalDriver::Step()
{
    // Replies to earlier requests must be there before the frame, and those to requests made in it
    // before the next command.
    AwaitNetwork();
    wallMilliseconds += frameLength * 1000;
    Engine::Get().Step(frameLength);
    AwaitNetwork();
}

void LocalDriver::Advance(double seconds)
{
    if (seconds < 0) throw std::invalid_argument("cannot wait backwards");
    platform::BackendClient::Get().CatchUp(); // with what other players have done meanwhile
    // Rounded to whole frames: 0.1 seconds are 6 frames, and less than half a frame is none.
    // Quitting ends the wait early.
    for (auto frames = std::llround(seconds / frameLength); frames > 0 && !HasQuit(); --frames) Step();
}

void LocalDriver::Touch(Touch::Phase phase, Vec2 point)
{
    Input::Push(engine::Touch{phase, point});
    Step();
}

void LocalDriver::TapAt(const std::string& target)
{
    // A control's name goes first. Only if none matches and the first word is a number is the
    // target read as coordinates, as in "120 300".
    std::optional<Vec2> point = Sight::FindControl(target);
    if (!point && !ParseNumber<double>(target.substr(0, target.find(' '))))
        throw std::invalid_argument("no control \"" + target + "\" can be reached");
    if (!point) point = Vec2(Numbers(target, 2)[0], Numbers(target, 2)[1]);
    // Press and release take a frame each, so the game sees both.
    Touch(Touch::Phase::Began, *point);
    Touch(Touch::Phase::Ended, *point);
}

void LocalDriver::Drag(Vec2 from, Vec2 to)
{
    Touch(Touch::Phase::Began, from);
    // Frame 6 of 12 lies halfway and frame 12 exactly on the end point, so the release adds no
    // jump.
    for (int frame = 1; frame <= dragFrames; ++frame)
        Touch(Touch::Phase::Moved, glm::mix(from, to, float(frame) / dragFrames));
    Touch(Touch::Phase::Ended, to);
}
