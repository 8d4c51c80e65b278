/*
 * Keeps friendships, requests and blocks as directed rows, from source to target, in one relations
 * table. A friendship is two rows, one each way, while a request or a block is a single row owned
 * by the player who made it. Invite leaves a request, Accept turns it into a friendship, and Block
 * adds its row and then ends both through Remove. Presence news travels along the friend rows of
 * the player concerned.
 */
#include "server/topics/Friends.h"

#include "server/topics/Chat.h"
#include "server/topics/Players.h"

namespace server::Friends {
namespace {

// How one player stands to another; there is at most one of each kind for an ordered pair.
enum Relation { Friend, Invited, Blocked };

bool Holds(Call& call, const std::string& from, Relation relation, const std::string& to)
{
    return call.db
        .FindText("SELECT kind FROM relations WHERE source = ? AND kind = ? AND target = ?", from,
                  int(relation), to)
        .has_value();
}

// False if it held already.
bool Add(Call& call, const std::string& from, Relation relation, const std::string& to)
{
    // A row that is there already is ignored and counts as no change, so the count tells a new
    // relation from a repeated one. Invite needs this to answer "alreadySent".
    return call.db.Execute("INSERT OR IGNORE INTO relations VALUES (?, ?, ?)", from, int(relation), to) > 0;
}

void End(Call& call, const std::string& from, Relation relation, const std::string& to)
{
    call.db.Execute("DELETE FROM relations WHERE source = ? AND kind = ? AND target = ?", from, int(relation),
                    to);
}

void EndBothWays(Call& call, Relation relation, const std::string& other)
{
    End(call, call.Caller().id, relation, other);
    End(call, other, relation, call.Caller().id);
}

std::vector<std::string> FriendsOf(Call& call, const std::string& player)
{
    return call.db.FindTexts("SELECT target FROM relations WHERE source = ? AND kind = ? ORDER BY rowid",
                             player, int(Friend));
}

// The reference points into the loaded profile, not into the arguments.
const std::string& Target(Call& call, const Json& arguments)
{
    return call.Load(TextAt(arguments, "toId")).id;
}

// The game takes the mere presence of "cxs" for being online.
Json CardWithPresence(Call& call, const std::string& player)
{
    Json card = Players::Card(call.Load(player));
    if (call.world.channels.IsOnline(player)) card["cxs"] = {"channel"};
    return card;
}

// The game looks for these words in the whole reply, so it must hold nothing else.
Json Marker(const char* word)
{
    return {{"message", word}};
}

} // namespace

// One row is enough to decide, since Accept adds and Remove deletes both directions together.
bool AreFriends(Call& call, const std::string& one, const std::string& other)
{
    return Holds(call, one, Friend, other);
}

bool HasBlocked(Call& call, const std::string& blocker, const std::string& blocked)
{
    return Holds(call, blocker, Blocked, blocked);
}

// The online state is read when this runs, so the channels must already show the new state when it
// is called.
void AnnouncePresence(Call& call, const std::string& player)
{
    call.Send(FriendsOf(call, player), "presence", "INCOMING",
              {{"from", CardWithPresence(call, player)}, {"online", call.world.channels.IsOnline(player)}});
}

Json List(Call& call, const Json&)
{
    const std::string& caller = call.Caller().id;
    Json friends = Json::array(), requests = Json::array();
    for (const std::string& id : FriendsOf(call, caller)) {
        Json row{{"user", CardWithPresence(call, id)},
                 {"summaryFriendData", Players::Summary(call.Load(id))}};
        // The preview's fields join the row itself. update takes an object, so "no conversation"
        // has to be an empty object, not null.
        row.update(Chat::Preview(call, id));
        friends.push_back(std::move(row));
    }
    for (const std::string& id :
         call.db.FindTexts("SELECT source FROM relations WHERE target = ? AND kind = ? ORDER BY rowid",
                           caller, int(Invited))) {
        const Profile& sender = call.Load(id);
        requests.push_back({{"profileId", id}, {"name", sender.name}, {"avatar", sender.avatar}});
    }
    return Result({{"presence", std::move(friends)}, {"friendsRequests", std::move(requests)}});
}

Json Invite(Call& call, const Json& arguments)
{
    const std::string &caller = call.Caller().id, &target = Target(call, arguments);
    // The caller's own block has to go first, or the next check would still find it and refuse the
    // invitation.
    if (BoolAt(arguments, "unBlock")) End(call, caller, Blocked, target);
    if (HasBlocked(call, caller, target)) return Marker("invitedUserBlocked");
    // Being blocked by the target gets the same answer as inviting oneself or a friend, so the
    // reply alone does not tell the caller of the block.
    if (target == caller || AreFriends(call, caller, target) || HasBlocked(call, target, caller))
        return Marker("inviteFriend");
    if (!Add(call, caller, Invited, target)) return Marker("alreadySent");
    Players::Push(call, target, "invite-friend");
    return Result();
}

Json Accept(Call& call, const Json& arguments)
{
    const std::string &caller = call.Caller().id, &sender = Target(call, arguments);
    if (!Holds(call, sender, Invited, caller)) throw Refusal("That player has sent no request");
    // Two players may have invited each other. Ending one direction alone would leave the other
    // request in a friend's list.
    EndBothWays(call, Invited, sender);
    Add(call, caller, Friend, sender);
    Add(call, sender, Friend, caller);
    Players::Push(call, sender, "accept-friend");
    return Result();
}

// Also drops requests still open in either direction. Deleting a row that is not there changes
// nothing, so repeating the call is harmless.
Json Remove(Call& call, const Json& arguments)
{
    EndBothWays(call, Friend, Target(call, arguments));
    EndBothWays(call, Invited, Target(call, arguments));
    return Result();
}

Json Block(Call& call, const Json& arguments)
{
    const std::string &caller = call.Caller().id, &target = Target(call, arguments);
    if (target == caller) throw Refusal("Nobody can block themselves");
    Add(call, caller, Blocked, target);
    // Remove reads the same "toId". It leaves Blocked rows alone, so the new block stays, and so
    // does one the other player has set.
    return Remove(call, arguments);
}

} // namespace server::Friends
