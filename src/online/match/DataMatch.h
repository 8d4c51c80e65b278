#pragma once

#include "engine/core/Json.h"
#include "state/model/Opponent.h"

// The online match that is being played, held in `Globals::DATA_MATCH_CURRENT`. It gets its id when the
// backend announces the match, and the rest from entry 0 of the match's history. A rematch overwrites it.
struct DataMatch {
    // Who chose a turn's card. `BOT` is also the type of a match against the bot.
    static constexpr const char* BOT = "BOT";
    static constexpr const char* PLAYER = "PLAYER";
    static constexpr const char* AI = "AI";

    Json jsonObject;
    std::string matchId, ownerId;
    int version = 0;
    std::optional<Tessavo::Game::Opponent> opponent;
    std::string deck;
    std::string matchType;
    std::string firstPlayer; // the profile that leads
    bool matchWithFriend = false;
    std::string opponentSessionId; // empty until known
    Json userTitleObject;          // the opponent's; null without a title

    explicit DataMatch(std::string matchId) : matchId(std::move(matchId)) {}

    // Throws `JsonError` for a record that lacks a required key.
    void Initialize(const Json& record);
    void Log() const;

    bool IsAgainstBot() const { return matchType == BOT; }
    bool IsOpponent(const std::string& profileId) const { return opponent && opponent->Id == profileId; }

    // Keeps the session id unless it is this device's own.
    void NoteSession(const std::string& sessionId);

    // Keeps the opponent's loaded picture for the table and its pop-ups; nothing without a current match.
    static void KeepOpponentPicture(const engine::Sprite& picture);

private:
    void Parse();
};
