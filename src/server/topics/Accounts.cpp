/*
 * Logs players in and ties identities to profiles. Authenticate finds the profile of the identity
 * that a client sends, or makes one, then starts a session and replies with the player's state;
 * AttachIdentity links a further identity to the caller's profile. Both pass through OwnerOf,
 * which compares the secret, before Link stores anything.
 */
#include "server/topics/Accounts.h"

#include "server/core/Secrets.h"
#include "server/topics/Hearts.h"
#include "server/topics/Tournaments.h"
#include "server/topics/UserData.h"

#include <fmt/format.h>

namespace server::Accounts {
namespace {

constexpr int avatarsOfEachKind = 18;
constexpr int loginsKept = 8; // for each profile
constexpr std::size_t shortestDeviceId = 16;
constexpr std::size_t longestSecret = 1024;
const std::string socialType = "Facebook";

// The device id is the real secret of a device login, so even the id is stored only as a hash.
struct Identity {
    // Members are set in the order of their declaration below, as each hash needs the ones before
    // it. The type goes into the id's hash, so one id under two types makes two identities. The
    // id's hash salts the secret's, so equal secrets of two identities are stored differently.
    Identity(const Call& call, const Json& data)
        : type(TextAt(data, "type")), externalId(TextAt(data, "externalId")),
          idHash(Hash(call.world.salt, type + ':' + externalId)),
          secretHash(Hash(idHash, TextAt(data, "secret", longestSecret)))
    {
        if (type != "Email" && type != socialType) throw Refusal("There is no such kind of identity");
        if (externalId.size() < (type == socialType ? 1 : shortestDeviceId))
            throw Refusal("The id is too short");
    }

    std::string type, externalId, idHash, secretHash;
};

// The profile that has the identity, once its secret has been checked.
std::optional<std::string> OwnerOf(Call& call, const Identity& identity)
{
    SQLite::Statement row =
        call.db.Query("SELECT profile, secret_hash FROM identities WHERE id_hash = ?", identity.idHash);
    if (!row.executeStep()) return std::nullopt;
    if (row.getColumn(1).getString() != identity.secretHash)
        throw Refusal("Wrong secret", Refusal::WrongSecret);
    return row.getColumn(0).getString();
}

void Link(Call& call, Profile& profile, const Identity& identity)
{
    call.db.Execute("INSERT INTO identities VALUES (?, ?, ?, ?)", identity.idHash, identity.secretHash,
                    identity.type, profile.id);
    if (identity.type == socialType) profile.socialId = identity.externalId;
}

Profile& NewProfile(Call& call)
{
    const Json& rules = call.content.rules;
    const Json& names = rules["newPlayer"]["names"];
    Profile profile;
    profile.id = RandomUuid();
    const std::string stem = names[call.RandomBelow(names.size())];
    profile.name = call.FreeName(fmt::format("{}{:03}", stem, call.RandomBelow(1000)), profile.id);
    const char kind = call.RandomBelow(2) == 0 ? 'm' : 'f';
    profile.avatar = fmt::format("{}_{:02}", kind, 1 + call.RandomBelow(avatarsOfEachKind));
    profile.deck = rules["decks"][0];
    profile.createdAt = profile.lastLogin = call.now;
    profile.Grant(rules["newPlayer"]);
    // Replaces whatever hearts Grant has added, so a new player starts with exactly the full
    // number.
    profile.hearts = rules["hearts"]["most"];
    Profile& stored = call.Create(std::move(profile));
    Tournaments::EnrolNewPlayer(call, stored);
    return stored;
}

// Once a UTC day. Returns the reply's "rewards".
Json GrantDailyReward(Call& call, Profile& profile)
{
    // Whole days are compared, so 23:59 and 00:01 fall on two days. A clock that was set back
    // gives nothing.
    if (profile.dailyRow >= 0 && call.now / day <= profile.lastDailyAt / day) return Json::object();
    const Json& calendar = call.content.configs["DailyConfig"];
    profile.lastDailyAt = call.now;
    // dailyRow starts at -1 and goes up by one, so the first reward is row 0; with 7 rows, a
    // dailyRow of 7 gives row 0 again. A missed day does not set it back.
    profile.Grant(calendar[++profile.dailyRow % calendar.size()]);
    return {{"dailyReward", UserData::Currency(profile)}};
}

std::string StartSession(Call& call, const Profile& profile)
{
    const std::string token = RandomToken(), session = RandomUuid();
    const std::string tokenHash = Hash(call.world.salt, token);
    call.db.Execute("INSERT INTO logins VALUES (?, ?, ?, ?)", tokenHash, profile.id, session, call.now);
    // The new login is already in the table and counts among the 8 that are kept.
    call.db.Execute("DELETE FROM logins WHERE profile = ?1 AND rowid NOT IN "
                    "(SELECT rowid FROM logins WHERE profile = ?1 ORDER BY rowid DESC LIMIT ?2)",
                    profile.id, loginsKept);
    // Waits for the commit, since a rollback would take the new login away again. The call is held
    // by reference and must live until then; the hash and the id are copied.
    call.AfterCommit(
        [&call, tokenHash, id = profile.id] { call.world.channels.Move(call.tokenHash, tokenHash, id); });
    call.extraReply["token"] = token;
    return session;
}

} // namespace

Json Authenticate(Call& call, const Json& data)
{
    const Identity identity(call, data);
    const std::optional<std::string> owner = OwnerOf(call, identity);
    if (!owner && !BoolAt(data, "forceCreate")) throw Refusal("There is no such identity");
    Profile& profile = owner ? call.Load(*owner) : NewProfile(call);
    if (!owner) Link(call, profile, identity);

    const std::string session = StartSession(call, profile);
    // Returned and not thrown: a Refusal would roll back the login just stored, whose session id
    // this reply names.
    if (call.IsBanned(profile.id))
        return {{"status", Refusal::Banned.status}, {"profileId", profile.id}, {"sessionId", session}};

    ++profile.loginCount;
    if (data.contains("language")) profile.language = TextAt(data, "language") == "it" ? "it" : "en";
    Hearts::Refill(call, profile);
    // Comes before Describe, so that the profile described already has the reward in it.
    const Json rewards = GrantDailyReward(call, profile);
    Json reply = UserData::Describe(call, profile);
    reply.update({{"sessionId", session},
                  {"newUser", !owner},
                  {"rewards", rewards},
                  {"configs", call.content.configs}});
    // Set last, so that the functions above still see when a returning player logged in before.
    profile.lastLogin = call.now;
    return reply;
}

Json AttachIdentity(Call& call, const Json& data)
{
    Profile& profile = call.Caller();
    const Identity identity(call, data);
    if (call.db.FindText("SELECT type FROM identities WHERE profile = ? AND type = ?", profile.id,
                         identity.type))
        throw Refusal("This profile already has such an identity", Refusal::HasSuchIdentity);
    // The caller has no identity of this type, so an owner found here is somebody else.
    if (OwnerOf(call, identity))
        throw Refusal("The identity belongs to another profile", Refusal::IdentityOfAnother);
    Link(call, profile, identity);

    const Json extra = data.value("extra", Json::object());
    // An unusable name or avatar is passed over and the identity stays linked, but one that is not
    // text refuses the whole call.
    if (extra.contains("name") && UserData::IsUsableName(TextAt(extra, "name")))
        profile.name = call.FreeName(TextAt(extra, "name"), profile.id);
    if (extra.contains("avatar") && UserData::IsAvatarOf(profile, TextAt(extra, "avatar")))
        profile.avatar = extra["avatar"];
    return Json::object();
}

} // namespace server::Accounts
