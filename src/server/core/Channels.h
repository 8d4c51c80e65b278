#pragma once

#include "server/Backend.h"

#include <map>

namespace server {

// The open real-time channels. A player with one is online.
class Channels {
public:
    Backend::ChannelId Open(std::string profileId, std::string tokenHash, Backend::Sink sink);
    void Close(Backend::ChannelId id) { open.erase(id); }

    // A new login on a live connection takes its channels along.
    void Move(const std::string& oldTokenHash, const std::string& newTokenHash, const std::string& profileId);

    bool IsOnline(const std::string& profileId) const;

    // Dropped for a player who is offline.
    void Send(const std::string& profileId, const std::string& event) const;

private:
    struct Channel {
        std::string profileId, tokenHash;
        Backend::Sink sink;
    };

    std::map<Backend::ChannelId, Channel> open;
    Backend::ChannelId lastId = 0;
};

} // namespace server
