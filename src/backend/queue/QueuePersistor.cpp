/*
 * Saves a queue as lines of text and parses them back. Write joins the stored lines unchanged;
 * Read passes each line through StringToDataRequest and drops what that rejects. As Write replaces
 * the whole file, a dropped line is gone after the next save.
 */
#include "backend/queue/QueuePersistor.h"

#include "BuildSettings.h"
#include "backend/BrainCloudServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"

#include <spdlog/spdlog.h>

namespace QueuePersistor {

std::string GetFileName(const std::string& profileId)
{
    return fmt::format(DataFileName, BuildSettings::BackendObjectName, profileId);
}

void Write(const std::string& profileId, const std::vector<DataRequestQueue>& requests)
{
    std::string lines;
    // The line break ends a request, so its text must not contain a raw one.
    for (const DataRequestQueue& request : requests) lines += request.contentRequest + '\n';
    if (!engine::DataFolder::Write(GetFileName(profileId), lines))
        spdlog::error("Error write queue: {}", GetFileName(profileId));
}

std::vector<DataRequestQueue> Read(const std::string& profileId)
{
    std::vector<DataRequestQueue> requests;
    for (const std::string& line :
         engine::Split(engine::DataFolder::Read(GetFileName(profileId)).value_or(""), '\n'))
        if (auto request = StringToDataRequest(line)) requests.push_back(std::move(*request));
    return requests;
}

std::optional<DataRequestQueue> StringToDataRequest(const std::string& line)
{
    // Only the first two bars separate fields: in 42|{"eventKey":"score"}|{"a":"x|y"} they are at
    // 2 and 23, and the later bar stays in the request.
    const auto first = line.find('|');
    if (first == line.npos) return {};
    const auto second = line.find('|', first + 1);
    if (second == line.npos) return {};
    DataRequestQueue request(line.substr(0, first), line.substr(first + 1, second - first - 1),
                             line.substr(second + 1), line);
    // ProcessQueue sends whatever is not a score to the test script, so other keys must stop here.
    if (request.eventKey != BrainCloudServices::API_SCORE &&
        request.eventKey != BrainCloudServices::SHORTCODE_TEST_SCRIPT)
        return {};
    return request;
}

} // namespace QueuePersistor
