#include "server/core/Channels.h"

namespace server {

Backend::ChannelId Channels::Open(const std::string& profileId, std::string tokenHash, Backend::Sink sink)
{
    open[++lastId] = {.tokenHash = std::move(tokenHash), .sink = std::move(sink)};
    Attach(lastId, profileId);
    return lastId;
}

void Channels::Close(Backend::ChannelId id)
{
    if (!open.contains(id)) return;
    Detach(id);
    open.erase(id);
}

void Channels::Move(const std::string& oldTokenHash, const std::string& newTokenHash,
                    const std::string& profileId)
{
    for (auto& [id, channel] : open) {
        if (channel.tokenHash != oldTokenHash) continue;
        channel.tokenHash = newTokenHash;
        if (channel.profileId == profileId) continue;
        Detach(id);
        Attach(id, profileId);
    }
}

void Channels::Send(const std::string& profileId, const std::string& event) const
{
    if (!IsOnline(profileId)) return;
    for (const Backend::ChannelId id : ofProfile.at(profileId)) open.at(id).sink(event);
}

void Channels::Attach(Backend::ChannelId id, const std::string& profileId)
{
    if (!IsOnline(profileId)) changes.push_back(profileId);
    ofProfile[profileId].insert(id);
    open.at(id).profileId = profileId;
}

void Channels::Detach(Backend::ChannelId id)
{
    const auto channels = ofProfile.find(open.at(id).profileId);
    channels->second.erase(id);
    if (!channels->second.empty()) return;
    changes.push_back(channels->first);
    ofProfile.erase(channels);
}

} // namespace server
