#pragma once

#include "engine/core/Json.h"
#include "platform/analytics/Analytics.h"

namespace platform {

// The desktop's analytics and attribution: one line of JSON an event, in the data folder. A full file
// becomes the older of two, so that together they never grow past twice the limit.
class EventFile : public Analytics, public Attribution {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OlderFileName = "analytics-older.jsonl";
    static constexpr std::uintmax_t SizeLimit = std::uintmax_t{128} * 1024;

    void SetConsent(Grants grants) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void Connect(const Setup& setup) override;

private:
    static void Append(const std::string& name, const Json& parameters);
};

} // namespace platform
