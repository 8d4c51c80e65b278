/*
 * Compares the turns known on this device with each list received, and decides whether the table
 * plays a card, rewinds or gives up. `UpdateServerHistory` and `CallbackSubmitTurnVersionFailed`
 * bring the lists in; a mismatch goes through `CheckVersionFailed` to a bot or a human branch.
 * While `VERSION_FAILED_ON` is set, new turns are merely queued. The bot branch clears it on
 * success; the human branch leaves it set when it hands over to the table.
 */
#include "online/match/HandleHistoryMatch.h"

#include "online/match/DataMatch.h"
#include "state/User.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

// The match record and the ready turn come before the cards.
constexpr int firstCardEntry = 2;

HandleHistoryMatch::Turns ReadTurns(const JsonView& historyList)
{
    const std::vector<JsonView> entries = historyList.List();
    HandleHistoryMatch::Turns turns;
    // Each turn gets its index in the full list, not in `turns`: five entries give three turns,
    // numbered 2, 3 and 4.
    for (int i = firstCardEntry; i < std::ssize(entries); ++i) turns.emplace_back(entries[i], i);
    return turns;
}

} // namespace

bool HandleHistoryMatch::IsUsers(const DataMatchTurn& turn)
{
    return turn.currentPlayer == User::PROFILE_ID;
}

bool HandleHistoryMatch::IsSameTurn(const DataMatchTurn& one, const DataMatchTurn& other)
{
    return one.currentPlayer == other.currentPlayer && one.cardThrowed == other.cardThrowed &&
           one.cardsTaked == other.cardsTaked;
}

int HandleHistoryMatch::GetIndexSameHistory(const Turns& shortList, const Turns& longList)
{
    // `mismatch` stops at the first difference or at the end of the shorter list, so either
    // argument may be the longer. A B C against A B D stops at 2 and gives 1.
    return int(std::ranges::mismatch(shortList, longList, IsSameTurn).in1 - shortList.begin()) - 1;
}

bool HandleHistoryMatch::CheckLast_2_Equals_FromSameList(const Turns& list)
{
    return list.size() >= 2 && IsSameTurn(list.back(), list[list.size() - 2]);
}

void HandleHistoryMatch::RemoveLastTurnLocalHistory()
{
    if (!localHistory.empty()) localHistory.pop_back();
}

bool HandleHistoryMatch::IsLateEcho(const JsonView& historyList) const
{
    const Turns turns = ReadTurns(historyList);
    return !turns.empty() && turns.size() + 1 == localHistory.size() && IsUsers(turns.back()) &&
           IsUsers(localHistory.back()) && GetIndexSameHistory(turns, localHistory) == std::ssize(turns) - 1;
}

void HandleHistoryMatch::UpdateServerHistory(const JsonView& historyList)
{
    const Turns turns = ReadTurns(historyList);
    if (VERSION_FAILED_ON) return QueueNewTurns(turns);

    serverHistory = serverHistoryNew = turns;
    if (serverHistory.empty()) return;
    if (table.IsBotMatch()) return UpdateBotMatch();
    if (!CheckHistory()) return;
    if (!IsUsers(serverHistory.back())) table.PlayRecordedCard();
    SyncHistoryLocalToServer();
}

void HandleHistoryMatch::QueueNewTurns(const Turns& turns)
{
    // Starting at the known size makes a repeated or shorter list add nothing; six known turns and
    // a list of eight queue the last two.
    for (std::size_t i = serverHistoryNew.size(); i < turns.size(); ++i) {
        listLastTurns.push_back(turns[i]);
        serverHistoryNew.push_back(turns[i]);
    }
}

void HandleHistoryMatch::UpdateBotMatch()
{
    if (!IsUsers(serverHistory.back()))
        table.PlayRecordedCard();
    else if (serverHistory.size() < localHistory.size())
        table.SubmitFoeTurnAgain();
}

// What this device submitted is in the local history already; only the opponent's own card is new.
bool HandleHistoryMatch::CheckHistory()
{
    const DataMatchTurn& last = serverHistory.back();
    const std::size_t newTurns = IsUsers(last) || last.typePlayer == DataMatch::AI ? 0 : 1;
    // Four local turns fit five received ones when the fifth is the opponent's and the first four
    // match. An empty local history fits a single opening card, as both sides of the index test
    // are then -1.
    if (serverHistory.size() == localHistory.size() + newTurns &&
        GetIndexSameHistory(localHistory, serverHistory) == std::ssize(localHistory) - 1)
        return true;
    CheckVersionFailed();
    return false;
}

void HandleHistoryMatch::CallbackSubmitTurnVersionFailed(const JsonView& historyList)
{
    if (VERSION_FAILED_ON) return;
    serverHistory = ReadTurns(historyList);
    CheckVersionFailed();
}

void HandleHistoryMatch::CheckVersionFailed()
{
    VERSION_FAILED_ON = true;
    if (table.IsBotMatch()) return CheckVersionFailedBot();
    try {
        CheckVersionFailedHuman();
    } catch (const std::exception& error) {
        spdlog::error("STRANGE ERROR ON CheckVersionFailedHuman: Check Please ({})", error.what());
        OnFatalErrorHistory.Raise();
    }
}

void HandleHistoryMatch::CheckVersionFailedBot()
{
    // Taken before the trimming below: with more than one turn, at least one survives the pop, so
    // `back()` is valid.
    const bool comparable = serverHistory.size() > 1;
    // The repeat must go before the lengths are compared. A B B against a local A B C becomes A B,
    // then C is dropped and the ends agree.
    if (CheckLast_2_Equals_FromSameList(serverHistory)) serverHistory.pop_back();
    if (localHistory.size() == serverHistory.size() + 1) localHistory.pop_back();
    if (comparable && (localHistory.empty() || !IsSameTurn(localHistory.back(), serverHistory.back())))
        return OnFatalErrorHistory.Raise();
    VERSION_FAILED_ON = false;
    table.PlayRecordedCard();
}

void HandleHistoryMatch::CheckVersionFailedHuman()
{
    listLastTurns.clear();
    // This becomes the baseline of `QueueNewTurns`, which queues what lies beyond it.
    serverHistoryNew = serverHistory;
    if (localHistory.empty() || serverHistory.size() < localHistory.size())
        return OnFatalErrorHistory.Raise();

    const int sameIndex = GetIndexSameHistory(localHistory, serverHistory);
    Turns undoList;
    // With local A B C D and received A B X Y the common index is 1, so C and D are candidates. A
    // card still in its mover's hand needs no taking back.
    for (int i = sameIndex + 1; i < std::ssize(localHistory); ++i)
        if (!table.IsInMoversHand(localHistory[i])) undoList.push_back(localHistory[i]);
    table.UpdateTableFromHistory(std::move(undoList), sameIndex);
}
