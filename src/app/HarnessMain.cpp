/*
 * Runs the same window as the game, but opens it on a developer screen that must be named on the
 * command line.
 */
#include "app/App.h"
#include "harness/HarnessScenes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    try {
        CLI::App parser("Opens one of Briscola's developer screens", "briscola-harness");
        Options options;
        // Must come before the suffix, as it fills in the default folder that the suffix extends.
        // A --data-dir is taken later, while parsing, and replaces the whole path, suffix
        // included.
        options.Declare(parser);
        // The buttons win and reset stories, which nobody's real progress should suffer.
        options.dataDir += "-harness";
        parser.add_option("NAME", options.scene, "The screen")
            ->required()
            ->check(CLI::IsMember(HarnessSceneNames()));
        parser.add_option("--seed", options.seed, "Of the game's randomness and the embedded backend's");
        if (const auto exitCode = Options::Parse(parser, argc, argv)) return *exitCode;
        return App::RunInWindow(options, RegisterHarnessScenes);
    } catch (const std::exception& error) {
        fmt::print(stderr, "briscola-harness: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
