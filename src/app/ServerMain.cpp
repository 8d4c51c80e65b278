/*
 * Runs the backend as a standalone HTTP server. The command line is parsed straight into the
 * backend's setup, the listening address is split, and only then is the backend created and
 * served. Failures end as one line on stderr, with a different exit code for a mistake on the
 * command line than for trouble while starting or serving.
 */
#include "server/net/HttpServer.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <random>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

constexpr int usageError = 2;

std::int64_t SystemClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// "HOST:PORT"; without a host, loopback.
std::pair<std::string, std::uint16_t> SplitAddress(const std::string& address)
{
    // The last colon is the separator, so "[::1]:7340" gives the host "::1", once its brackets are
    // dropped, and port 7340.
    const std::size_t colon = address.rfind(':');
    std::string host = colon == address.npos ? "" : address.substr(0, colon);
    std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
    std::uint16_t port = 0;
    const char* end = address.data() + address.size();
    // Without a colon, `npos` plus one wraps to 0 and the whole text is read as the port: "7340"
    // means port 7340 on loopback. An empty port, trailing characters or a number above 65535 are
    // refused below.
    const auto parsed = std::from_chars(address.data() + (colon + 1), end, port);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    return {host.empty() ? "127.0.0.1" : host, port};
}

int Serve(int argc, char** argv)
{
    // The log goes to stderr, which leaves stdout to the address printed below.
    spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
    CLI::App parser("The backend of Briscola, for several players", "briscola-server");
    server::Backend::Setup setup{
        .clock = SystemClock, .seed = std::random_device()(), .fileUrlPrefix = "/files/"};
    // Found from the program's own location, not the working directory: a program in /usr/bin
    // looks in /usr/share/briscola/backend. It runs before parsing, so even a start with --content
    // passes through it.
    setup.contentFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/briscola/backend";
    std::string address = "127.0.0.1:7340";
    parser.add_option("--listen", address, "Port 0 picks a free one (default: " + address + ")")
        ->option_text("HOST:PORT");
    parser.add_option("--data-dir", setup.dataFolder, "Where the database is kept")
        ->required()
        ->option_text("DIR");
    parser.add_option("--content", setup.contentFolder, "In place of the packaged content")
        ->option_text("DIR");
    parser.add_option("--seed", setup.seed, "Makes the decks and prizes repeatable, for tests")
        ->option_text("N");

    try {
        parser.parse(argc, argv);
        const auto [host, port] = SplitAddress(address);
        // Created after parsing, because the options write into `setup`.
        server::Backend backend(setup);
        // `endl` flushes, so a program reading through a pipe learns at once which port was picked
        // for port 0.
        server::ServeHttp(backend, host, port, [](const std::string& url) { std::cout << url << std::endl; });
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "briscola-server: {}\n", error.what());
        // An address that `SplitAddress` refuses is a `ParseError` too, and so counts as a usage
        // error.
        return dynamic_cast<const CLI::ParseError*>(&error) ? usageError : EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Even setting up can fail, such as finding the packaged content where /proc is missing.
    try {
        return Serve(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "briscola-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
