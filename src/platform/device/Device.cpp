/*
 * Reads the language from the environment and the machine's description from `uname`, and opens
 * links by starting `xdg-open`. The language is settled once, at construction, while the
 * description is read anew at each call. `OpenLink` turns a packaged page into a file address,
 * refuses what is neither that nor a web address, and raises its event before a browser is
 * started.
 */
#include "platform/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"

#include <cstdlib>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view packagedScheme = "resource:";

std::string SystemLanguage()
{
    // The first variable that is set and not empty wins; "it_IT.UTF-8" gives "it".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return std::string(value).substr(0, 2);
    return "en";
}

void StartBrowser(std::string address)
{
    std::string opener = "xdg-open";
    // The argument list needs writable strings, hence the local copies, and a null at its end.
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        spdlog::warn("Cannot open {}: {} is not installed", address, opener);
        return;
    }
    // Someone has to wait for the child, or it would stay behind as a zombie; a thread of its own
    // spares the caller that wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

Device::Device(std::string language, bool startsBrowser)
    : language(language.empty() ? SystemLanguage() : std::move(language)), startsBrowser(startsBrowser)
{
}

Device::Description Device::Describe()
{
    utsname system{};
    uname(&system);
    // A release such as "6.8.0-45-generic" gives the system level 6 below; one whose first part is
    // no number gives 0.
    const std::string release = system.release;
    const std::string unknown = "unknown";
    return {.model = system.machine,
            .name = system.nodename,
            .operatingSystem = system.sysname + (' ' + release),
            .type = "Desktop",
            .processor = fmt::format("{}, {} threads", system.machine, std::thread::hardware_concurrency()),
            .graphicsName = unknown,
            .graphicsVendor = unknown,
            .graphicsVersion = unknown,
            .systemLevel = engine::ParseNumber<int>(release.substr(0, release.find('.'))).value_or(0)};
}

void Device::OpenLink(const std::string& link)
{
    std::string address = link;
    if (link.starts_with(packagedScheme)) {
        const auto page = engine::Resources::FindFile(link.substr(packagedScheme.size()));
        // For a page that is not found, the event is not raised either.
        if (!page) return engine::Resources::NoteMissing(link);
        address = "file://" + page->string();
    } else if (!link.starts_with("https://") && !link.starts_with("http://")) {
        return spdlog::warn("Refusing to open \"{}\", which is no web address", link);
    }
    Get().OnOpenLink.Raise(address);
    if (Get().startsBrowser) StartBrowser(address);
}

} // namespace platform
