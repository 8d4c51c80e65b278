#pragma once

#include "online/tournament/RankingMenu.h"
#include "state/records/ListRecords.h"

#include <map>

class BarCoins;
class TabLeaderboardTorneo;
namespace ui {
class Label;
}

// The rankings of the three tournament tiers. It opens on the player's own, and keeps each one that it has
// fetched until it is left.
class LeaderboardsTorneoMenu : public RankingMenu {
public:
    using Rows = std::vector<DataRowRankingTorneo>;

    // For this many milliseconds after its end, a tournament is still being counted.
    static constexpr int DELTA_TIME = 240000;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

    // "05/03 - 12/03", in UTC.
    static std::string FormateDateTournament(std::int64_t startTorneo, std::int64_t endTorneo);

private:
    struct Ranking {
        Rows rows;
        int nWin = 0; // the last place that wins
        std::string period;
    };

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUserData();

    void CallbackPressButtonTab(const std::string& type);
    void CallLeaderboardService(const std::string& type, const std::string& division,
                                const std::string& tCode);
    void CallbackLoadSuccess(const std::string& tCode, const Rows& rows, std::int64_t expireTorneo,
                             std::int64_t tournamentStart, std::int64_t serverTime, int nWin);
    void CallbackLoadFail(int status, const std::string& message);
    void StopListening();

    void ShowEmptyTier(const std::string& tCode, std::string period);
    void ChangeTab(const std::string& tCode);
    void ChangeTitle(const std::string& tCode);
    void PopulateList(const Rows& rows, int nWin);
    void AddWinLine(int nWin);

    void PressBtShop();
    void PressBtMinigames();
    void Visit(const engine::Ref<engine::Node>& holder);

    std::map<std::string, Ranking> dictLeaderboardsData; // by tier code
    bool showsRanking = false;

    std::vector<engine::Ref<TabLeaderboardTorneo>> tabs;
    engine::Ref<ui::Label> title, labelDate, labelNewTorneo;
    engine::Ref<ui::Box> imgStrip, btShop, btMinigames;
    engine::Ref<BarCoins> coinsBar, gemsBar;
};
