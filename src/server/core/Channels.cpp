/*
 * Tracks which channels are open and which player each belongs to, and delivers events to them.
 * `open` and `ofProfile` are two views of the same channels, kept in step by Attach and Detach. A
 * player has an entry in `ofProfile` just while his set is not empty, which is what being online
 * means. Crossing that border either way is noted in `changes`; push events for an offline player
 * wait in `held`.
 */
#include "server/core/Channels.h"

namespace server {
namespace {

constexpr std::int64_t holdTime = 10 * 60 * 1000; // milliseconds: a dropped link, not a long absence
constexpr std::size_t mostHeld = 20;              // for each player

} // namespace

Backend::ChannelId Channels::Open(const std::string& profileId, std::string tokenHash, Backend::Sink sink)
{
    // The entry must exist before Attach, which looks it up to set its profile.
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
        // Detach finds the old player through the channel's profileId, which Attach overwrites, so
        // their order matters. If this was the old player's last channel, both players end up in
        // `changes`.
        Detach(id);
        Attach(id, profileId);
    }
}

void Channels::Send(const std::string& profileId, const std::string& event) const
{
    if (!IsOnline(profileId)) return;
    // The sinks run inside a loop over the player's set, so a sink must not open or close channels
    // itself.
    for (const Backend::ChannelId id : ofProfile.at(profileId)) open.at(id).sink(event);
}

void Channels::SendOrHold(const std::string& profileId, const std::string& event, std::int64_t now)
{
    if (IsOnline(profileId)) return Send(profileId, event);
    std::deque<Held>& kept = held[profileId];
    while (!kept.empty() && kept.front().until < now) kept.pop_front();
    // An event held at time 0 is fresh up to and including 600000. One that arrives when 20 are
    // waiting pushes out the oldest.
    kept.push_back({event, now + holdTime});
    if (kept.size() > mostHeld) kept.pop_front();
}

std::vector<std::string> Channels::TakeHeld(const std::string& profileId, std::int64_t now)
{
    std::vector<std::string> fresh;
    const auto kept = held.find(profileId);
    if (kept == held.end()) return fresh;
    for (const Held& event : kept->second)
        if (event.until >= now) fresh.push_back(event.event);
    held.erase(kept);
    return fresh;
}

void Channels::Attach(Backend::ChannelId id, const std::string& profileId)
{
    // Asked before the insertion, since afterwards the player would count as online and his
    // arrival would go unnoticed.
    if (!IsOnline(profileId)) changes.push_back(profileId);
    ofProfile[profileId].insert(id);
    open.at(id).profileId = profileId;
}

void Channels::Detach(Backend::ChannelId id)
{
    const auto channels = ofProfile.find(open.at(id).profileId);
    channels->second.erase(id);
    if (!channels->second.empty()) return;
    // The name is copied before the erase destroys the key it is read from.
    changes.push_back(channels->first);
    ofProfile.erase(channels);
}

} // namespace server
