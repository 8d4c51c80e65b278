/*
 * Turns the service's JSON into chat messages and collects them into a conversation. History
 * entries go through Read and then AddMessage, the same step that live messages take, so the
 * peer's details follow from either source.
 */
#include "online/chat/DataChat.h"

#include "backend/BCConfig.h"
#include "engine/core/Json.h"
#include "state/User.h"

DataChatMessage DataChatMessage::Read(const JsonView& entry)
{
    const JsonView from = entry["from"];
    return {.timestamp = entry["date"].Long(),
            .ver = entry["ver"].Int(),
            .msgId = entry["msgId"].Text(),
            .nameAvatar = from["pic"].Text(),
            .namePlayer = from["name"].Text(),
            .idPlayer = from["id"].Text(),
            .channelId = entry["chId"].Text(),
            .message = entry["content"]["text"].Text()};
}

DataChat::DataChat(std::string channelId, std::string idPlayer, std::string nameAvatar,
                   std::string namePlayer, std::string online, engine::Sprite spriteAvatar)
    : channelId(std::move(channelId)), idPlayer(std::move(idPlayer)), nameAvatar(std::move(nameAvatar)),
      namePlayer(std::move(namePlayer)), online(std::move(online)), spriteAvatar(std::move(spriteAvatar))
{
}

std::string DataChat::FullChannelId(const std::string& shortId)
{
    // A short id "abc" becomes the app id followed by ":dy:abc".
    return BCConfig::APP_ID_BRAINCLOUD + ":dy:" + shortId;
}

void DataChat::ParseListMessagesObj(const JsonView& listMessagesObj)
{
    for (const JsonView& entry : listMessagesObj.Items()) AddMessage(DataChatMessage::Read(entry));
}

void DataChat::AddMessage(DataChatMessage dataMessage)
{
    // The user's own messages say nothing about the peer, so they leave these fields alone. A
    // history of only own messages therefore sets no peer.
    if (dataMessage.idPlayer != User::PROFILE_ID) {
        channelId = dataMessage.channelId;
        idPlayer = dataMessage.idPlayer;
        nameAvatar = dataMessage.nameAvatar;
        namePlayer = dataMessage.namePlayer;
    }
    // Moved last, since the fields above are still read from it.
    listMessages.push_back(std::move(dataMessage));
}
