#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Plays the game as a person would, through the commands of `briscola-drive`. `LocalDriver` has the game in
// this process, `DriverProcess` in a child. A command that fails throws.
class Driver {
public:
    using Json = nlohmann::ordered_json;

    virtual ~Driver() = default;

    // One command line and its answer, {"ok": true, ...} or {"ok": false, "error": ...}.
    virtual Json Execute(const std::string& line) = 0;
    Json Run(const std::string& line);

    void Wait(double seconds);
    void Tap(const std::string& control) { Run("tap " + control); }
    void Type(const std::string& text) { Run("type " + text); }
    Json See() { return Run("see"); }

    std::string Scene() { return See()["scene"]; }
    bool HasMenu(const std::string& idMenu);
    bool HasControl(const std::string& name);
    // Whether a visible text contains `part`.
    bool HasText(const std::string& part);

    // These throw, saying what is on the screen, when `seconds` of the game's time pass first.
    void WaitUntil(const std::string& what, const std::function<bool()>& holds, double seconds = 30);
    void WaitForScene(const std::string& scene);
    void WaitForMenu(const std::string& idMenu);
    void WaitForText(const std::string& part);
    // Waits until the control can be reached, taps it, and lets the motions and button locks that follow end.
    void Press(const std::string& control);

    // What is missing, what was thrown and which visible texts overflow; a test expects none.
    std::vector<std::string> Faults();
};
