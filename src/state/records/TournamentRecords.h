#pragma once

#include <cstdint>
#include <optional>
#include <string>

class JsonView;

// The constructors that read JSON throw `JsonError` when a required key is missing.

// The player's current tournament.
struct DataTorneoAttributes {
    std::int64_t endTime = 0; // milliseconds
    int version = 0;
    std::string type; // without the "torneo_" prefix
    std::string division;
    bool hide = false;

    DataTorneoAttributes() = default;
    DataTorneoAttributes(const JsonView& data, bool hide);
};

// How the player did in the tournament that has ended.
struct PreviousResult {
    std::string tCode;
    int tRank = 0;
    int score = 0;
    std::int64_t tClaimedAt = 0;
    int gems = 0;
    int coins = 0;
    std::string nameTorneo;

    PreviousResult() = default;
    explicit PreviousResult(const JsonView& data);
};

// The terms of the next tournament.
struct NextTorneoConfigs {
    std::string tournamentCode;
    std::string nameTorneo;
    int gemsReward = 0; // of the last payout rule that names them
    int coinsReward = 0;
    int gemsEntryFee = 0;
    int coinsEntryFee = 0;

    NextTorneoConfigs() = default;
    explicit NextTorneoConfigs(const JsonView& data);
};

// The outcome of an ended tournament, and what comes next.
struct DataGetNextTorneo {
    std::optional<PreviousResult> previousResult;
    std::optional<NextTorneoConfigs> nextTorneoConfigs;
    bool won = false;
    std::string tipoNext; // without the "torneo_" prefix
    std::string regione;
    bool autoSubscribe = false;
    bool skip = false; // there is no outcome to show

    DataGetNextTorneo() = default;
    explicit DataGetNextTorneo(const JsonView& data);
};
