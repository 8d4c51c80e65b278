/*
 * Builds a queued request either fresh, with a new id and line, or from a stored line, which is
 * kept verbatim so that rewriting the file does not alter it.
 */
#include "backend/queue/DataRequestQueue.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"

DataRequestQueue::DataRequestQueue(std::string eventKey, std::string jsonScriptData)
    : eventKey(std::move(eventKey)), jsonScriptData(std::move(jsonScriptData))
{
    FormatRequest();
}

DataRequestQueue::DataRequestQueue(std::string id, std::string_view eventKeyRaw, std::string jsonScriptData,
                                   std::string contentRequest)
    : idRequest(std::move(id)), jsonScriptData(std::move(jsonScriptData)),
      contentRequest(std::move(contentRequest))
{
    const Json key = ParseJson(eventKeyRaw);
    eventKey = JsonView(key)["eventKey"].TextOr();
}

void DataRequestQueue::FormatRequest()
{
    constexpr int highestId = 9999999;
    // Ids are random and may repeat. Id 42 gives 42|{"eventKey":"score"}|{...}, the form that
    // QueuePersistor splits again.
    idRequest = std::to_string(engine::Random::Inclusive(0, highestId));
    contentRequest = idRequest + '|' + ToText({{"eventKey", eventKey}}) + '|' + jsonScriptData;
}
