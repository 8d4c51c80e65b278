/*
 * Turns a match record from the backend into the fields that the table uses. `Initialize` stores
 * the record and `Parse` reads it, picking as opponent the listed player whose id is not the
 * user's. The opponent's session id and picture can also arrive separately, through `NoteSession`
 * and `KeepOpponentPicture`.
 */
#include "online/match/DataMatch.h"

#include "platform/backend/BackendClient.h"
#include "state/Globals.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

namespace {

constexpr const char* defaultAvatar = "m_02";
constexpr int opponentLevel = 3;

} // namespace

void DataMatch::Initialize(const Json& record)
{
    // Stored first, because `Parse` takes no argument and reads this copy.
    jsonObject = record;
    Parse();
}

void DataMatch::Parse()
{
    const JsonView state = JsonView(jsonObject)["matchState"].Object();
    NoteSession(state["ownerSessionId"].Text());
    // An optional key: when it is absent, the value set earlier stands.
    if (state["isFriend"]) matchWithFriend = state["isFriend"].Bool();
    deck = state["deck"].Text();
    matchType = state["matchType"].Text();
    firstPlayer = state["firstPlayer"].Text();
    ownerId = state["ownerId"].Text();
    // A rematch reuses this object, so the count of the previous game has to go.
    version = 0;

    for (const JsonView& player : state["players"].List()) {
        const std::string id = player["playerId"].Text();
        // If only the user is listed, the opponent and the title stay as they were.
        if (id == User::PROFILE_ID) continue;
        opponent = Tessavo::Game::Opponent{.Name = player["playerName"].Text(),
                                           .AILevel = opponentLevel,
                                           .AvatarName = player["pictureUrl"].TextOr(defaultAvatar),
                                           .Id = id};
        userTitleObject = player["summaryFriendData"]["userTitle"].CopyObject();
    }
}

void DataMatch::NoteSession(const std::string& sessionId)
{
    // The device's own id leaves the stored one untouched, so reading a record that this device
    // created does not erase the opponent's.
    if (sessionId != platform::BackendClient::Get().SessionId()) opponentSessionId = sessionId;
}

void DataMatch::KeepOpponentPicture(const engine::Sprite& picture)
{
    const auto& match = Globals::DATA_MATCH_CURRENT;
    if (!match) return;
    // A match whose opponent is not yet known still updates the shared picture below.
    if (match->opponent) match->opponent->Avatar = picture;
    Globals::FOE_AVATAR = picture;
}

// Leaves out the session id, and the deck, which would show the opponent's hand.
void DataMatch::Log() const
{
    spdlog::debug("matchId: {}", matchId);
    spdlog::debug("ownerId: {}", ownerId);
    spdlog::debug("version: {}", version);
    spdlog::debug("opponent: {}", opponent ? opponent->Id : "");
    spdlog::debug("matchType: {}", matchType);
    spdlog::debug("firstPlayer: {}", firstPlayer);
    spdlog::debug("matchWithFriend: {}", matchWithFriend);
}
