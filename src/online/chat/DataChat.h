#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonView;

// One chat message. The id, name and avatar are its sender's.
struct DataChatMessage {
    std::int64_t timestamp = 0; // milliseconds since 1970
    int ver = 0;
    std::string msgId, nameAvatar, namePlayer, idPlayer;
    std::string channelId; // the full id
    std::string message;

    // From a history entry or the data of a chat event. Throws `JsonError` when a key is missing.
    static DataChatMessage Read(const JsonView& entry);
};

// A conversation with one peer, who is whoever last wrote in it other than the user.
struct DataChat {
    std::vector<DataChatMessage> listMessages; // oldest first
    std::string channelId, idPlayer, nameAvatar, namePlayer;
    std::string online; // "1" when the peer is
    engine::Sprite spriteAvatar;

    DataChat() = default;
    // From a channel's history; anything but a list gives no messages.
    explicit DataChat(const JsonView& listMessagesObj) { ParseListMessagesObj(listMessagesObj); }
    DataChat(std::string channelId, std::string idPlayer, std::string nameAvatar, std::string namePlayer,
             std::string online, engine::Sprite spriteAvatar);

    // The id by which a channel is connected, from the short one that requests use.
    static std::string FullChannelId(const std::string& shortId);

    void ParseListMessagesObj(const JsonView& listMessagesObj);
    void AddMessage(DataChatMessage dataMessage);
};
