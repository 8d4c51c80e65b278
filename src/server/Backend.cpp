/*
 * Answers calls given as JSON text and manages the channels through which events reach players.
 * Handle passes a call to Parts::Answer, which routes it inside a database transaction, and turns
 * exceptions into failure replies. Answering a call, opening a channel and closing one each run
 * FollowPresence, which deals with the players whose channels have changed. World holds the state
 * that the calls share, such as content, database and channels.
 */
#include "server/Backend.h"

#include "server/Routes.h"
#include "server/topics/Friends.h"
#include "server/topics/Matchmaking.h"

#include <spdlog/spdlog.h>

namespace server {
namespace {

Database OpenDatabase(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "backend.sqlite";
    try {
        std::filesystem::create_directories(folder);
        return Database(file);
    } catch (const std::exception& error) {
        // The original error may not say which file it concerns, so the path is added before it
        // goes on to the caller.
        throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), error.what()));
    }
}

} // namespace

struct Backend::Parts {
    World world;
    std::function<std::int64_t()> clock;

    std::string Answer(std::string_view text)
    {
        // Tested before parsing, so that an oversized text costs no more than this comparison.
        if (text.size() > LargestCall) throw Refusal("The request is too large");
        const Json envelope = ParseObject(text);
        Call call(world, clock(), envelope.contains("token") ? TextAt(envelope, "token") : "");

        // Left without a commit, the transaction rolls back when it is destroyed, so an exception
        // from the route or from storing the profiles leaves no partial change.
        SQLite::Transaction transaction = world.db.BeginTransaction();
        Json reply{{"status", 200}};
        reply["data"] = Route(call, TextAt(envelope, "operation"), envelope.value("data", Json::object()));
        // Adds keys beside status and data at the top level, and replaces those that are already
        // there.
        reply.update(call.extraReply);
        call.StoreProfiles();
        // Turned into text before the commit because dump can throw, for instance on invalid
        // UTF-8, and the changes then still roll back.
        std::string replyText = reply.dump();
        transaction.commit();
        // Effects wait for the commit, so that none is set off by changes that end up rolled back.
        call.RunEffects();
        FollowPresence(); // a login can move a channel to another profile
        return replyText;
    }

    // What follows when players come or go. It never throws: their channels have changed whatever happens
    // here.
    void FollowPresence()
    {
        for (const std::string& player : world.channels.TakeChanges()) {
            // The try is inside the loop so that a failure with one player does not keep the
            // others from being announced.
            try {
                Call call(world, clock(), "");
                if (!world.channels.IsOnline(player)) Matchmaking::EndSearch(call, player);
                Friends::AnnouncePresence(call, player);
                call.RunEffects();
            } catch (const std::exception& error) {
                spdlog::error("A player's presence could not be announced: {}", error.what());
            }
        }
    }
};

Backend::Backend(Setup setup)
    : parts(new Parts{{Content(setup.contentFolder),
                       OpenDatabase(setup.dataFolder),
                       {},
                       std::mt19937_64(setup.seed),
                       std::move(setup.fileUrlPrefix)},
                      std::move(setup.clock)})
{
    // Needs the open database, so it is read once Parts is built. If the row is missing, value
    // throws and the backend is not constructed.
    parts->world.salt = parts->world.db.FindText("SELECT value FROM salt").value();
}

Backend::~Backend() = default;

std::string Backend::Handle(std::string_view call)
{
    // The order of the handlers matters: SQLite::Exception is itself a std::exception, so the last
    // handler would take it if it came first. A refusal is passed on as it is, whereas the details
    // of other errors go to the log and the reply stays general.
    try {
        return parts->Answer(call);
    } catch (const Refusal& refusal) {
        return FailureReply(refusal);
    } catch (const SQLite::Exception& error) {
        spdlog::error("The backend's database failed: {}", error.what());
        return FailureReply(Refusal("The database failed", Refusal::Storage));
    } catch (const std::exception& error) {
        spdlog::warn("A request could not be handled: {}", error.what());
        return FailureReply(Refusal("The request could not be handled"));
    }
}

// Registers the channel, announces the player and then hands the sink the events held for the
// profile, all before the caller receives the id. A token that Caller refuses gives no channel.
std::optional<Backend::ChannelId> Backend::OpenChannel(std::string_view token, Sink sink)
{
    try {
        Call call(parts->world, parts->clock(), token);
        const std::string& profileId = call.Caller().id;
        const ChannelId channel = parts->world.channels.Open(profileId, call.tokenHash, sink);
        parts->FollowPresence();
        for (const std::string& event : parts->world.channels.TakeHeld(profileId, call.now)) sink(event);
        return channel;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives true just for the refusal that means the token belongs to no login. A database failure
// gives false, so it is not mistaken for an ended login.
bool Backend::IsUnknownLogin(std::string_view token)
{
    try {
        Call(parts->world, parts->clock(), token).Caller();
        return false;
    } catch (const Refusal& refusal) {
        return refusal.code.reason == Refusal::NotLoggedIn.reason;
    } catch (const std::exception&) {
        return false;
    }
}

void Backend::CloseChannel(ChannelId channel)
{
    // Closed first, so that FollowPresence judges whether the player is online without this
    // channel.
    parts->world.channels.Close(channel);
    parts->FollowPresence();
}

std::optional<std::filesystem::path> Backend::FilePath(std::string_view relative) const
{
    return parts->world.content.FilePath(relative);
}

} // namespace server
