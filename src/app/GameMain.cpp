#include "app/App.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App parser("Briscola, the Italian card game for two", "briscola");
    Options options;
    options.Declare(parser);
    if (const auto exitCode = Options::Parse(parser, argc, argv)) return *exitCode;
    return App::RunInWindow(options);
}
