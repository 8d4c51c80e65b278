#pragma once

#include "server/Backend.h"

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace server {

// The open real-time channels. A player with one is online.
class Channels {
public:
    Backend::ChannelId Open(const std::string& profileId, std::string tokenHash, Backend::Sink sink);
    void Close(Backend::ChannelId id);

    // A new login on a live connection takes its channels along.
    void Move(const std::string& oldTokenHash, const std::string& newTokenHash, const std::string& profileId);

    bool IsOnline(const std::string& profileId) const { return ofProfile.contains(profileId); }

    // The players who came online or went offline since this was last asked.
    std::vector<std::string> TakeChanges() { return std::exchange(changes, {}); }

    // Dropped for a player who is offline.
    void Send(const std::string& profileId, const std::string& event) const;

    // As a push service does, kept for a player who is offline, for a while, until a channel of his opens.
    void SendOrHold(const std::string& profileId, const std::string& event, std::int64_t now);
    // What was kept for the player and is still fresh; it is kept no longer.
    std::vector<std::string> TakeHeld(const std::string& profileId, std::int64_t now);

private:
    struct Channel {
        std::string profileId, tokenHash;
        Backend::Sink sink;
    };

    void Attach(Backend::ChannelId id, const std::string& profileId);
    void Detach(Backend::ChannelId id);

    std::map<Backend::ChannelId, Channel> open;
    std::map<std::string, std::set<Backend::ChannelId>> ofProfile;
    struct Held {
        std::string event;
        std::int64_t until; // milliseconds since 1970
    };
    std::map<std::string, std::deque<Held>> held;
    std::vector<std::string> changes;
    Backend::ChannelId lastId = 0;
};

} // namespace server
