/*
 * Carries the working state of one call: who is calling, which profiles were touched and what is
 * to happen after the commit. Handlers get profiles by reference from a cache filled on first use
 * and change them there; StoreProfiles writes back those whose text differs. Messages are queued
 * as effects instead of being sent at once. So StoreProfiles must run before the commit and
 * RunEffects after it.
 */
#include "server/core/Call.h"

#include "server/core/Secrets.h"

namespace server {

Call::Call(World& world, std::int64_t now, std::string_view token)
    : world(world), content(world.content), db(world.db), now(now), tokenHash(Hash(world.salt, token))
{
}

Profile& Call::Caller()
{
    // The ids are set after both checks have passed, so later calls skip the checks, while a
    // refused caller is refused again.
    if (callerId.empty()) {
        SQLite::Statement login =
            db.Query("SELECT profile, session FROM logins WHERE token_hash = ?", tokenHash);
        if (!login.executeStep()) throw Refusal("Not logged in", Refusal::NotLoggedIn);
        if (IsBanned(login.getColumn(0))) throw Refusal("This profile is banned", Refusal::Banned);
        callerId = login.getColumn(0).getString();
        sessionId = login.getColumn(1).getString();
    }
    return Load(callerId);
}

const std::string& Call::SessionId()
{
    Caller();
    return sessionId;
}

Profile& Call::Load(const std::string& profileId)
{
    // Later loads give the same object, so handlers see each other's changes. References stay
    // valid while more profiles are loaded, as a std::map does not move its elements.
    if (const auto known = profiles.find(profileId); known != profiles.end()) return known->second.profile;
    const auto text = db.FindText("SELECT state FROM profiles WHERE id = ?", profileId);
    if (!text) throw Refusal("There is no such player");
    return (profiles[profileId] = {Profile::FromText(*text), *text}).profile;
}

Profile& Call::Create(Profile profile)
{
    db.Execute("INSERT INTO profiles (id, name_key, state) VALUES (?, ?, ?)", profile.id,
               NameKey(profile.name), profile.ToText());
    // Reading the row back puts the new profile in the cache, so that changes made to it after
    // this are stored too.
    return Load(profile.id);
}

bool Call::IsBanned(const std::string& profileId)
{
    return db.FindText("SELECT id FROM profiles WHERE id = ? AND banned", profileId).has_value();
}

bool Call::IsNameTaken(const std::string& name, const std::string& exceptProfileId)
{
    return db
        .FindText("SELECT id FROM profiles WHERE name_key = ? AND id <> ?", NameKey(name), exceptProfileId)
        .has_value();
}

// Digits pile up with each failed try: a taken "Anna" may become "Anna7" and, if that is taken
// too, "Anna73".
std::string Call::FreeName(std::string wanted, const std::string& profileId)
{
    while (IsNameTaken(wanted, profileId)) wanted += std::to_string(RandomBelow(10));
    return wanted;
}

// Gives 0 to count - 1, so 10 gives 0 to 9. `count` must be at least 1, or the range is empty.
int Call::RandomBelow(std::size_t count)
{
    return std::uniform_int_distribution(0, int(count) - 1)(world.random);
}

void Call::Send(std::vector<std::string> profileIds, const std::string& service, const std::string& operation,
                Json data)
{
    const Json event{{"service", service}, {"operation", operation}, {"data", std::move(data)}};
    // A push message outlives a dropped link, as it would on a phone.
    const bool isPush = service == "push";
    // The text is made now and owned by the effect. The effect also holds `this`, so the call must
    // outlive RunEffects.
    AfterCommit([this, profileIds = std::move(profileIds), text = event.dump(), isPush] {
        for (const std::string& id : profileIds)
            if (isPush)
                world.channels.SendOrHold(id, text, now);
            else
                world.channels.Send(id, text);
    });
}

void Call::StoreProfiles()
{
    for (const auto& [id, loaded] : profiles) {
        const std::string text = loaded.profile.ToText();
        if (text != loaded.storedText)
            db.Execute("UPDATE profiles SET name_key = ?, state = ? WHERE id = ?",
                       NameKey(loaded.profile.name), text, id);
    }
}

void Call::RunEffects()
{
    // Effects run in the order they were queued. One must not call AfterCommit, which could move
    // the vector under this loop.
    for (const auto& effect : effects) effect();
}

} // namespace server
