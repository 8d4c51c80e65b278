#pragma once

#include "engine/ui/Kit.h"
#include "harness/MatchMakingSequence.h"
#include "state/model/TypedRecords.h"

namespace Tessavo::Temp {

// A readout of the typed player model, with a button for each step of matchmaking and for the story's
// progress. Outcomes go to the log.
class MultiTest : public MatchMakingSequence {
public:
    std::vector<Parser::General::MatchesFound> Matches; // the candidates that `BuildList` shows

    static void Build(ui::Parent page);

    void PressButtonPlay() { StartSequence(); }
    void EnableMatchMaking();
    void play();
    void AutomaticMatchMaking();
    void enableRTT();
    void StartMatch(int index);
    void BuildList();
    void IncProgress(int w);
    void ResetProgress();

private:
    void OnStart() override;
    void FollowStoryProgress();
    void ShowStoryProgress(const std::string& text);
    void CallbackSuccessAutomaticMatchMaking() override;
    void onRTTEnabled();

    engine::Ref<ui::Button> AddRow();
    void InitItem(ui::Button& row, const std::string& name, const engine::Sprite& avatar, int index);

    engine::Ref<ui::Box> Content;
    engine::Ref<ui::Button> Item;                  // the first row
    std::vector<engine::Ref<ui::Button>> itemList; // the others
    engine::Ref<ui::Label> Name, Coin, Gem, XP, World, City, Sub, boss;
};

} // namespace Tessavo::Temp
