/*
 * Writes consent changes, usage events and the attribution setup as JSON lines with a time and a
 * name. All of them pass through `Append`, which moves a full file aside before it adds the line.
 * A failed write only logs a warning.
 */
#include "platform/analytics/EventFile.h"

#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"

#include <fstream>
#include <spdlog/spdlog.h>

namespace platform {

void EventFile::SetConsent(Grants grants)
{
    Append("consent", {{"adStorage", grants.adStorage},
                       {"analyticsStorage", grants.analyticsStorage},
                       {"adUserData", grants.adUserData},
                       {"adPersonalization", grants.adPersonalization}});
}

void EventFile::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    Json values = Json::object();
    // Visiting keeps the type, so a number is not written as text. A repeated name keeps its last
    // value.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    Append(name, values);
}

// The key is a credential, and stays out of the file.
void EventFile::Connect(const Setup& setup)
{
    Append("attribution",
           {{"appStore", setup.appStore}, {"optIn", setup.optIn}, {"optOut", setup.optOutParameters}});
}

void EventFile::Append(const std::string& name, const Json& parameters)
{
    const std::string line =
        ToText({{"time", engine::Time::WallMilliseconds()}, {"event", name}, {"parameters", parameters}}) +
        '\n';
    const std::filesystem::path path = engine::DataFolder::Path() / FileName;

    std::error_code error;
    // Before the first event there is no file; `error` is then set and the move is skipped.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Counts the new line too: at 131000 bytes, a line of 100 would pass the limit of 131072, so
    // the file moves first. The rename replaces the previous older file.
    if (!error && size + line.size() > SizeLimit)
        std::filesystem::rename(path, engine::DataFolder::Path() / OlderFileName, error);

    if (!(std::ofstream(path, std::ios::app) << line << std::flush))
        spdlog::warn("Cannot write {}", FileName);
}

} // namespace platform
