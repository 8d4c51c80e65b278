#include "server/core/Channels.h"

#include <algorithm>

namespace server {

Backend::ChannelId Channels::Open(std::string profileId, std::string tokenHash, Backend::Sink sink)
{
    open[++lastId] = {std::move(profileId), std::move(tokenHash), std::move(sink)};
    return lastId;
}

void Channels::Move(const std::string& oldTokenHash, const std::string& newTokenHash,
                    const std::string& profileId)
{
    for (auto& [id, channel] : open) {
        if (channel.tokenHash != oldTokenHash) continue;
        channel.tokenHash = newTokenHash;
        channel.profileId = profileId;
    }
}

bool Channels::IsOnline(const std::string& profileId) const
{
    return std::ranges::any_of(open, [&](const auto& entry) { return entry.second.profileId == profileId; });
}

void Channels::Send(const std::string& profileId, const std::string& event) const
{
    for (const auto& [id, channel] : open)
        if (channel.profileId == profileId) channel.sink(event);
}

} // namespace server
