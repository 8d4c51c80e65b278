/*
 * Turns the command line into the fields of `Options`. Declaring sets the defaults and registers
 * callbacks that check and store each value; parsing then runs those callbacks and reduces the
 * outcome to an exit code or none. Bad values are thrown as validation errors, so they end in the
 * same one-line message as the parser's own complaints.
 */
#include "app/Options.h"

#include "engine/text/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

constexpr int smallestSide = 200;
constexpr int largestSide = 4096;
constexpr int usageError = 2;

std::filesystem::path DefaultDataDir()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is passed over, as the XDG rules ask. Without HOME as
    // well, the folder lands under the working directory.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "briscola";
    return std::filesystem::path(home ? home : ".") / ".local/share/briscola";
}

glm::ivec2 ParsePair(const std::string& option, const std::string& text, char separator, int least, int most)
{
    const std::vector<std::string> pieces = engine::Split(text, separator, engine::EmptyPieces::Keep);
    const auto number = [&](std::size_t index) {
        // Empty pieces are kept so that "300xx500" counts as three and fails, instead of passing
        // as two. A wrong count, a piece that is no number and a number out of range all end in
        // the same message.
        const auto value = pieces.size() == 2 ? engine::ParseNumber<int>(pieces[index]) : std::nullopt;
        if (!value || *value < least || *value > most)
            throw CLI::ValidationError(
                option,
                fmt::format("expected two numbers from {} to {} joined by \"{}\"", least, most, separator));
        return *value;
    };
    return {number(0), number(1)};
}

} // namespace

// The callbacks capture `this`, so the object must stay where it is until parsing is over.
void Options::Declare(CLI::App& parser)
{
    const auto addText = [&](const char* name, const char* form, const char* help, auto take) {
        parser.add_option_function<std::string>(name, take, help)->option_text(form);
    };
    dataDir = DefaultDataDir();
    parser.set_version_flag("--version", "Briscola " BRISCOLA_VERSION);
    addText("--data-dir", "DIR", "Where settings and progress are kept (default: the XDG data folder)",
            [this](const std::string& text) { dataDir = text; });
    addText("--server", "URL", "A briscola-server to play through (default: the embedded backend)",
            [this](const std::string& text) {
                if (!text.starts_with("http://") && !text.starts_with("https://"))
                    throw CLI::ValidationError("--server", "expected an http:// or https:// address");
                // Cuts trailing slashes: when the last other character is at index 10, the first
                // 11 characters stay.
                server = text.substr(0, text.find_last_not_of('/') + 1);
            });
    parser.add_option("--lang", language, "In place of the system's language")
        ->check(CLI::IsMember({"it", "en"}))
        ->option_text("it|en");
    addText("--size", "WxH", "The window's size (default: a portrait window that fits the display)",
            [this](const std::string& text) {
                // "720x1280" becomes a width of 720 and a height of 1280.
                size = ParsePair("--size", text, 'x', smallestSide, largestSide);
            });
    addText("--safe-area", "TOP,BOTTOM", "Pixels that a notch and a system bar would cover",
            [this](const std::string& text) {
                const glm::ivec2 insets = ParsePair("--safe-area", text, ',', 0, smallestSide);
                safeTop = insets.x;
                safeBottom = insets.y;
            });
}

std::optional<int> Options::Parse(CLI::App& parser, int argc, const char* const* argv)
{
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so it has to be caught first; otherwise asking for
        // help or the version would be reported as a usage error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return usageError;
    }
}
