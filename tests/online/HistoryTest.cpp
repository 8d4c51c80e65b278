/*
 * Checks how a match's local turns are reconciled with a history from the server that agrees with,
 * extends or contradicts them. HistoryOf turns a short notation into the server's JSON, and
 * NotingTable feeds the local turns to its keeper and collects the keeper's requests in `asked`,
 * which the tests compare as text. An empty `asked` means that the table was left alone.
 */
#include "engine/text/Strings.h"
#include "online/match/HandleHistoryMatch.h"
#include "state/User.h"

#include <gmock/gmock.h>

namespace {

// Turns are written "Ua Ob Ac": the user's card a, the opponent's b, and c played for the opponent.
Json HistoryOf(const std::string& turns)
{
    // Turns start at entry 2, behind two entries without a card: in "Ua Ob", a is entry 2 and b
    // entry 3. An empty text has to split into no pieces, since substr(1) throws on an empty one.
    Json history = Json::array({Json::object(), Json::object()});
    for (const std::string& turn : engine::Split(turns, ' '))
        history.push_back({{"playerId", turn[0] == 'U' ? "user" : "opponent"},
                           {"matchState",
                            {{"throwed", turn.substr(1)},
                             {"taked", Json::array()},
                             {"type", turn[0] == 'A' ? "AI" : "PLAYER"}}}});
    return history;
}

// Writes down what it is asked to do.
struct NotingTable : HandleHistoryMatch::Table, engine::Object {
    bool againstBot;
    std::string asked;
    HandleHistoryMatch keeper{*this};

    NotingTable(const std::string& local, bool againstBot) : againstBot(againstBot)
    {
        User::PROFILE_ID = "user";
        HandleHistoryMatch::OnFatalErrorHistory.Add(this, [this] { asked += "broken"; });
        const Json entries = HistoryOf(local);
        for (int i = 2; i < int(entries.size()); ++i) keeper.AddTurnLocalHistory({entries[i], i});
    }

    bool IsBotMatch() const override { return againstBot; }
    // A turn played for the opponent counts as recorded but not yet laid down, so replacing it
    // undoes nothing: "Ua Ab" against "Ua Ox" gives "undo 0, after 0".
    bool IsInMoversHand(const DataMatchTurn& turn) const override { return turn.typePlayer == "AI"; }
    void PlayRecordedCard() override { asked += "play"; }
    void SubmitFoeTurnAgain() override { asked += "resend"; }
    void UpdateTableFromHistory(HandleHistoryMatch::Turns undoList, int sameIndex) override
    {
        asked += "undo " + std::to_string(undoList.size()) + ", after " + std::to_string(sameIndex);
    }
};

TEST(History, EachDifferenceGetsItsAnswer)
{
    enum Kind { Update, Refusal, BotUpdate, BotRefusal };
    // sameIndex counts turns from 0 and names the last one on which both sides agree, or is -1.
    // "Ua Ob Uc" against "Ua Ob Ux Oy" agrees on turns 0 and 1 and takes back c, hence "undo 1,
    // after 1".
    const struct {
        Kind kind;
        const char *local, *server, *asked;
    } cases[] = {
        {Update, "Ua", "Ua", ""},
        {Update, "Ua", "Ua Ob", "play"},
        {Update, "Ua Ab", "Ua Ab", "play"},
        {Update, "Ua", "", ""},
        {Update, "Ua Ob", "Ua Ob Uc", "undo 0, after 1"},
        {Update, "Ua Ab", "Ua Ox", "undo 0, after 0"},
        {Update, "Ua Ob Uc", "Ua Ob Ux Oy", "undo 1, after 1"},
        {Update, "Ua Ob Uc", "Ua Ob", "broken"},
        {Update, "", "Oa Ub", "broken"},
        {Refusal, "Ua", "Ux Oy", "undo 1, after -1"},
        {Refusal, "Ua Ab", "Ua Ab", "undo 0, after 1"},
        {BotUpdate, "Ua Ab", "Ua Ab", "play"},
        {BotUpdate, "Ua Ab", "Ua", "resend"},
        {BotRefusal, "Aa", "", "play"},
        {BotRefusal, "Ua Ob Ac", "Ua Ob Ob", "play"},
        {BotRefusal, "Ua Ob", "Ua Ox", "broken"},
    };
    for (const auto& [kind, local, server, asked] : cases) {
        NotingTable table(local, kind == BotUpdate || kind == BotRefusal);
        if (kind == Update || kind == BotUpdate)
            table.keeper.UpdateServerHistory(HistoryOf(server));
        else
            table.keeper.CallbackSubmitTurnVersionFailed(HistoryOf(server));
        EXPECT_EQ(table.asked, asked) << "local: " << local << "; server: " << server;
    }
}

TEST(History, AnOvertakenEchoIsToldFromADifference)
{
    const NotingTable table("Oa Ub Uc", false);
    EXPECT_TRUE(table.keeper.IsLateEcho(HistoryOf("Oa Ub")));
    // A different card, a record two turns short and the full record are no echo; one turn short
    // is.
    for (const char* server : {"Oa Ux", "Oa", "Oa Ub Uc"})
        EXPECT_FALSE(table.keeper.IsLateEcho(HistoryOf(server))) << server;
}

TEST(History, DuringAReplayOnlyNewTurnsAreQueued)
{
    NotingTable table("Ua", false);
    table.keeper.CallbackSubmitTurnVersionFailed(HistoryOf("Ux Oy"));
    table.asked.clear();

    // The same longer history comes three times, once as a refusal and twice as an update, yet z
    // may be queued only once.
    table.keeper.CallbackSubmitTurnVersionFailed(HistoryOf("Ux Oy Oz"));
    for (const char* update : {"Ux", "Ux Oy Oz", "Ux Oy Oz"})
        table.keeper.UpdateServerHistory(HistoryOf(update));

    EXPECT_EQ(table.asked, "");
    EXPECT_EQ(table.keeper.serverHistory.size(), 2u);
    ASSERT_EQ(table.keeper.listLastTurns.size(), 1u);
    EXPECT_EQ(table.keeper.listLastTurns[0].cardThrowed, "z");
}

} // namespace
