/*
 * Keeps conversations between two players in the messages table and passes new messages on. A
 * channel id is built from the ids of its two players, and PeerIn takes it apart again to learn
 * the other player and to check that the caller belongs to it. Connect, Send and both deletions go
 * through PeerIn before they touch the messages of a channel that a client names.
 */
#include "server/topics/Chat.h"

#include "BuildSettings.h"
#include "server/topics/Friends.h"
#include "server/topics/Players.h"

#include <algorithm>

namespace server::Chat {
namespace {

constexpr std::size_t longestMessage = 2000; // bytes
constexpr int mostPastMessages = 30;
// Connect expects this in front of the channel id and messages sent out carry it; the table, Send
// and the deletions use the bare id.
const std::string fullIdPrefix = std::string(BuildSettings::AppId) + ":dy:";

std::string WithoutHyphens(std::string id)
{
    std::erase(id, '-');
    return id;
}

std::string ChannelWith(Call& call, const std::string& peer)
{
    const std::string own = WithoutHyphens(call.Caller().id), other = WithoutHyphens(peer);
    // The smaller id comes first, so both players arrive at the same channel.
    return std::min(own, other) + '_' + std::max(own, other);
}

// The other member of a channel of the caller's; refuses any other channel.
std::string PeerIn(Call& call, const std::string& channel)
{
    constexpr std::array<std::size_t, 4> hyphensOfUuid{8, 13, 18, 23};
    // Without a separator both branches below take the whole text, which then fails the comparison
    // with a rebuilt channel.
    const std::size_t separator = channel.find('_');
    std::string peer = channel.starts_with(WithoutHyphens(call.Caller().id)) ? channel.substr(separator + 1)
                                                                             : channel.substr(0, separator);
    // The places count the hyphens already put in, so they must be filled in rising order. The
    // minimum keeps a short text from throwing.
    for (const std::size_t place : hyphensOfUuid) peer.insert(std::min(place, peer.size()), 1, '-');
    // Rebuilding the channel catches a malformed one. The caller's own id needs its own check,
    // since a channel made of it twice would be rebuilt unchanged.
    if (peer == call.Caller().id || ChannelWith(call, peer) != channel)
        throw Refusal("That is not your conversation");
    return peer;
}

// Oldest first.
Json LatestMessages(Call& call, const std::string& channel, int count)
{
    Json messages = Json::array();
    // The inner query picks the newest messages and the outer one turns them round. SQLite takes a
    // negative limit as no limit, so the count must not be below 0.
    SQLite::Statement row = call.db.Query(
        "SELECT * FROM (SELECT * FROM messages WHERE channel = ? ORDER BY id DESC LIMIT ?) ORDER BY id",
        channel, count);
    while (row.executeStep())
        messages.push_back({{"msgId", row.getColumn("id").getString()},
                            {"chId", fullIdPrefix + channel},
                            {"date", row.getColumn("created").getInt64()},
                            {"ver", 1},
                            {"from", Players::Card(call.Load(row.getColumn("sender")))},
                            {"content", {{"text", row.getColumn("text").getString()}}}});
    return messages;
}

} // namespace

Json Preview(Call& call, const std::string& peer)
{
    const std::string channel = ChannelWith(call, peer);
    const Json latest = LatestMessages(call, channel, 1);
    if (latest.empty()) return Json::object();
    return {{"chatId", channel},
            {"chatLastMessage", latest[0]["content"]["text"]},
            {"chatLastTime", latest[0]["date"]}};
}

Json Connect(Call& call, const Json& data)
{
    const std::string fullId = TextAt(data, "channelId");
    const std::string channel = fullId.starts_with(fullIdPrefix) ? fullId.substr(fullIdPrefix.size()) : "";
    // Called for its refusal alone. An id without the prefix has become empty by now, and empty
    // text matches no channel.
    PeerIn(call, channel);
    const int count = std::min(IntAt(data, "maxCount", 0, std::numeric_limits<int>::max()), mostPastMessages);
    return {{"messages", LatestMessages(call, channel, count)}};
}

Json Send(Call& call, const Json& arguments)
{
    Profile& sender = call.Caller();
    const std::string channel = TextAt(arguments, "channelId"),
                      text = TextAt(arguments, "message", longestMessage);
    const std::string& peer = call.Load(PeerIn(call, channel)).id;
    if (peer != TextAt(arguments, "toId")) throw Refusal("That is not your conversation with that player");
    if (text.empty()) throw Refusal("The message is empty");
    if (Friends::HasBlocked(call, peer, sender.id)) throw Refusal("That player takes no messages from you");

    call.db.Execute("INSERT INTO messages VALUES (NULL, ?, ?, ?, ?)", channel, sender.id, call.now, text);
    // Read back from the table so that it carries its id, and sent to the sender as well.
    call.Send({sender.id, peer}, "chat", "INCOMING", LatestMessages(call, channel, 1)[0]);
    if (!BoolAt(arguments, "isGame")) Players::Push(call, peer, "chat", text);
    sender.lastSocialAction = call.now;
    return Result({{"messageSent", text}, {"lastSocialAction", call.now}});
}

// Two friends who meet by chance at a table share the channel with their own conversation, which must stay.
Json DeleteAfterMatch(Call& call, const Json& arguments)
{
    const std::string peer = PeerIn(call, TextAt(arguments, "channelId"));
    return Friends::AreFriends(call, call.Caller().id, peer) ? Result() : Delete(call, arguments);
}

Json Delete(Call& call, const Json& arguments)
{
    const std::string channel = TextAt(arguments, "channelId");
    PeerIn(call, channel);
    // A message is stored once for both players, so it is gone for both.
    call.db.Execute("DELETE FROM messages WHERE channel = ?", channel);
    return Result();
}

} // namespace server::Chat
