#pragma once

// How far the two players are with starting a game. The real-time listener writes these, perhaps before the
// table exists; `GameManagerBriscolaMulti`, which inherits them, polls them.
struct MatchHandshake {
    static constexpr const char* ID_POP_WAITING_CHALLENGE = "popWaitingChallenge";

    static inline bool IsMatchReadyForPlay = false;          // both players are at the table
    static inline bool IsPlayerFinishFlowGame = false;       // the user waits for the next game
    static inline bool HasReceivedMsgChallengeAgain = false; // the opponent has asked for a rematch
};
