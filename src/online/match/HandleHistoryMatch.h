#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "online/match/DataMatchTurn.h"

#include <deque>

// The turns of one online game as this device has them, compared with each history that the backend sends.
// The backend's is the truth: when the two fit, the table plays the opponent's new card; when they do not, it
// is rewound to the last common turn and replayed; and when not even that can be done, the match is broken.
class HandleHistoryMatch {
public:
    using Turns = std::vector<DataMatchTurn>;

    // What the keeper asks of the table.
    class Table {
    public:
        virtual bool IsBotMatch() const = 0;
        virtual bool IsInMoversHand(const DataMatchTurn& turn) const = 0;
        // The last card of `serverHistory`, or the computer's choice when that is empty.
        virtual void PlayRecordedCard() = 0;
        virtual void SubmitFoeTurnAgain() = 0;
        // Takes back `undoList`, and replays `serverHistory` after the turn at `sameIndex`.
        virtual void UpdateTableFromHistory(Turns undoList, int sameIndex) = 0;

    protected:
        ~Table() = default;
    };

    static inline engine::Event<> OnFatalErrorHistory;

    Turns localHistory, serverHistory;
    Turns serverHistoryNew;                  // `serverHistory` and what has arrived during the replay
    std::deque<DataMatchTurn> listLastTurns; // arrived during the replay, and still to be played
    std::optional<DataMatchTurn> lastTurnPlayer, lastTurnFoe; // the latest submitted for each side
    bool VERSION_FAILED_ON = false;                           // reconciling, or broken

    explicit HandleHistoryMatch(Table& table) : table(table) {}

    static bool IsUsers(const DataMatchTurn& turn);

    void AddTurnLocalHistory(DataMatchTurn data) { localHistory.push_back(std::move(data)); }
    void RemoveLastTurnLocalHistory();
    void SyncHistoryLocalToServer() { localHistory = serverHistory; }

    // Whether this is only the echo of the user's last card but one, which the latest has overtaken: after a
    // resent answer that won its trick, the user can lead at once.
    bool IsLateEcho(const JsonView& historyList) const;

    // Each takes the match's whole list of entries. An unreadable one throws `JsonError` and changes nothing.
    void UpdateServerHistory(const JsonView& historyList);
    void CallbackSubmitTurnVersionFailed(const JsonView& historyList);

private:
    static bool IsSameTurn(const DataMatchTurn& one, const DataMatchTurn& other);
    // The last index of their common beginning; -1 when they have none.
    static int GetIndexSameHistory(const Turns& shortList, const Turns& longList);
    static bool CheckLast_2_Equals_FromSameList(const Turns& list);

    void QueueNewTurns(const Turns& turns);
    void UpdateBotMatch();
    bool CheckHistory();
    void CheckVersionFailed();
    void CheckVersionFailedBot();
    void CheckVersionFailedHuman();

    Table& table;
};
