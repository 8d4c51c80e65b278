/*
 * Declares and parses the options, runs the game in its window, and turns a standard exception on
 * the way into one line on stderr and a failing exit code.
 */
#include "app/App.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    try {
        CLI::App parser("Briscola, the Italian card game for two", "briscola");
        Options options;
        options.Declare(parser);
        if (const auto exitCode = Options::Parse(parser, argc, argv)) return *exitCode;
        return App::RunInWindow(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "briscola: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
