/*
 * Builds the waiting, looking and pressing that tests use out of the single command interface
 * Execute. The Has methods each ask for a fresh description of the screen, and WaitUntil repeats
 * such a question while letting game time pass. Run turns a failed answer into an exception, so a
 * test stops at the command that failed.
 */
#include "driver/Driver.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr double pollInterval = 0.1;
constexpr double settlingTime = 0.5;

} // namespace

Driver::Json Driver::Run(const std::string& line)
{
    Json answer = Execute(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
}

void Driver::Wait(double seconds)
{
    Run(fmt::format("wait {}", seconds));
}

bool Driver::HasMenu(const std::string& idMenu)
{
    const Json menus = See()["menus"];
    return std::find(menus.begin(), menus.end(), idMenu) != menus.end();
}

bool Driver::HasControl(const std::string& name)
{
    const Json controls = See()["controls"];
    return std::any_of(controls.begin(), controls.end(),
                       [&](const Json& control) { return control["name"] == name; });
}

bool Driver::HasText(const std::string& part)
{
    const Json texts = See()["texts"];
    return std::any_of(texts.begin(), texts.end(), [&](const Json& text) {
        return engine::Contains(text["text"].get<std::string>(), part);
    });
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& holds, double seconds)
{
    // The condition is tested before any time passes, so one that already holds costs nothing, and
    // it is tested once more after the last wait before giving up.
    for (double waited = 0; !holds(); waited += pollInterval) {
        if (waited >= seconds) {
            Json seen = See();
            // Reduces the entries to their texts and names, which keeps the message readable.
            for (Json& text : seen["texts"]) text = Json(text["text"]);
            for (Json& control : seen["controls"]) control = Json(control["name"]);
            throw std::runtime_error(fmt::format("No {} after {} s: {}", what, seconds, seen.dump()));
        }
        Wait(pollInterval);
    }
}

void Driver::WaitForScene(const std::string& scene)
{
    WaitUntil("scene " + scene, [&] { return Scene() == scene; });
}

void Driver::WaitForMenu(const std::string& idMenu)
{
    WaitUntil("menu " + idMenu, [&] { return HasMenu(idMenu); });
}

void Driver::WaitForText(const std::string& part)
{
    WaitUntil("text " + part, [&] { return HasText(part); });
}

void Driver::Press(const std::string& control)
{
    // A control may still be hidden behind a motion or pop-up, and tapping it too early would
    // throw.
    WaitUntil("control " + control, [&] { return HasControl(control); });
    Tap(control);
    Wait(settlingTime);
}

std::vector<std::string> Driver::Faults()
{
    const Json seen = See();
    std::vector<std::string> faults;
    for (const Json& missing : seen["missing"]) faults.push_back("missing " + missing.dump());
    for (const Json& error : seen["errors"]) faults.push_back("thrown " + error.dump());
    // Texts with overflow absent or false are passed over; only a true value is a fault.
    for (const Json& text : seen["texts"])
        if (text["overflow"] == true) faults.push_back("overflowing " + text["text"].dump());
    return faults;
}
