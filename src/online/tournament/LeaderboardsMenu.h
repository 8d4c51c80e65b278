#pragma once

#include "online/tournament/RankingMenu.h"
#include "state/records/ListRecords.h"

#include <array>

namespace ui {
class Label;
class Toggle;
} // namespace ui

// The all-time rankings of single and online play, each with a podium. No screen of the game leads here.
class LeaderboardsMenu : public RankingMenu {
public:
    enum class LEADERBOARD_TYPE { SINGLE, MULTI };

    static void Build(engine::Node& root);

    // Fills the screen with made-up rows.
    void Test();

private:
    using Lists = std::vector<std::vector<DataRowRanking>>; // the two rankings, then their podiums

    void OnEnable() override;
    void OnDisable() override;

    void CallServiceLeaderboards();
    void CallbackLoadSuccess(const Lists& lists);
    void CallbackLoadFail(int status, const std::string& message);
    void StopListening();

    void OnChangedSingle(bool isOn);
    void OnChangedMulti(bool isOn);
    void PopulateList(LEADERBOARD_TYPE type);
    void SetLeaderboard(int indexList);
    void SetPodium(int indexList);
    void ScrollToRowSoon(int index);

    Lists responseList;
    int posPlayerSingle = 0, posPlayerMulti = 0;
    std::array<engine::Ref<ui::Label>, 3> podiumNames; // from the first place on
    engine::Ref<ui::Toggle> toggleSingle, toggleMulti;
};
