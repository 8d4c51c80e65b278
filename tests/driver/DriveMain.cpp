/*
 * Reads commands from standard input, has LocalDriver execute them one by one and prints each
 * answer as one line of JSON, until the input ends or the game quits.
 */
#include "driver/LocalDriver.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App parser("Plays Briscola without a window: a command a line in, a line of JSON out",
                    "briscola-drive");
    Options options;
    options.Declare(parser);
    options.dataDir.clear(); // a temporary one, so that nobody's real progress is played with by accident
    std::int64_t now = LocalDriver::DefaultNow;
    parser.add_option("--seed", options.seed, "Of the game's randomness and the embedded backend's");
    parser.add_option("--now", now, "Where the wall clock starts, in seconds since 1970");
    parser.add_option("--content", options.contentDir, "The embedded backend's content")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--scene", options.scene, "The scene to start in");
    // A value means that the program should end now with this code.
    if (const auto exitCode = Options::Parse(parser, argc, argv)) return *exitCode;

    try {
        LocalDriver driver(options, now);
        // HasQuit is asked first, so no further line is awaited after quitting. Each answer is
        // flushed for a waiting caller, and invalid UTF-8 is replaced instead of throwing.
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
            std::cout << driver.Execute(line).dump(-1, ' ', false, Driver::Json::error_handler_t::replace)
                      << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "briscola-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
