#pragma once

#include "cardgame/match/ScoreData.h"
#include "engine/ui/Kit.h"

class OpponentPortrait;

// The result on the end panel: both sides' points and games won, under the opponent's name.
class PointsPage : public engine::Component {
public:
    enum class TYPE_PAGE {
        ROUND, // a game of a story series that goes on
        END_GAME
    };

    engine::Ref<OpponentPortrait> portrait;
    engine::Ref<ui::Label> labeltitle, labelLost, labelPointsYou, labelPointsFoe, labelWinYou, labelWinFoe,
        labelStoryRules;
    engine::Ref<ui::Box> goLost, tileYou, tileFoe;

    static PointsPage& Build(ui::Parent column);

    void SetPointsPage(const ScoreData& scoreData, bool isLost);
};
