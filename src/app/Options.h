#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

// How the game is started.
struct Options {
    std::filesystem::path dataDir;
    std::string server;   // empty for the embedded backend
    std::string language; // empty for the system's
    std::optional<glm::ivec2> size;
    int safeTop = 0, safeBottom = 0;

    // Only the driver and the developer screens offer these.
    std::optional<std::uint64_t> seed;
    std::filesystem::path contentDir; // empty for the packaged content
    std::string scene;                // empty for the first one

    // Adds the options of every program that runs the game.
    void Declare(CLI::App& parser);

    // The exit code when the program should stop here: after help, the version, or one line about a mistake.
    static std::optional<int> Parse(CLI::App& parser, int argc, const char* const* argv);
};
