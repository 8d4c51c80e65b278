/*
 * Gets the values for an environment and falls back in steps. A good reply is cached and passed on
 * as remote; a failed call, or a reply without values, reads the cache; and a cache that holds no
 * JSON object gives the default response.
 */
#include "platform/RemoteConfig.h"

#include "engine/storage/DataFolder.h"
#include "platform/backend/BackendClient.h"

namespace platform::RemoteConfig {
namespace {

constexpr const char* cacheFile = "remote-config.json";

Response FromCache()
{
    const Json values = ParseJson(engine::DataFolder::Read(cacheFile).value_or(""));
    return values.is_object() ? Response{Origin::Cached, values} : Response{};
}

Response FromReply(const std::string& text)
{
    const Json reply = ParseJson(text);
    const Json values = JsonView(reply)["data"]["values"].CopyObject();
    // Leaves before the write, so a bad reply cannot replace the cached values.
    if (values.is_null()) return FromCache();
    engine::DataFolder::Write(cacheFile, ToText(values));
    return {Origin::Remote, values};
}

} // namespace

void Fetch(const std::string& environment, std::function<void(const Response&)> onCompleted)
{
    BackendClient::Get().GetRemoteConfig(
        environment, [onCompleted](const std::string& reply) { onCompleted(FromReply(reply)); },
        [onCompleted](const CallError&) { onCompleted(FromCache()); });
}

} // namespace platform::RemoteConfig
