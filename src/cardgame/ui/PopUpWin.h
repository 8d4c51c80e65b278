/*
 * Declares the pop-up for a won match, whose buttons report through static events rather than to a
 * particular owner. The prize is kept as a field because the doubling, which comes later, starts
 * from the same amounts.
 */
#pragma once

#include "cardgame/match/ScoreData.h"
#include "engine/core/Event.h"
#include "engine/ui/Kit.h"
#include "shell/HandleSounds.h"
#include "shell/menu/PopUp.h"

class OpponentPortrait;
namespace engine {
class Animator;
}

// Congratulates on a won match and shows what it paid. Now and then it offers to double the coins and gems
// for a video.
class PopUpWin : public PopUp {
public:
    // Being static, these outlive any single pop-up, so a listener can subscribe before one exists
    // and must remove itself when it is done.
    static inline engine::Event<> OnPressBtContinue, OnPressBtChallenge, OnPressBtExit;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override { MatchWideScreen(0.94f); }

private:
    void OnStart() override;
    void ShowStar(WinPrize::Star star);
    void ChooseButtons();
    // Raises the event before closing, so listeners run while the pop-up is still open.
    void Leave(const engine::Event<>& event);
    void CallbackPressBtContinue() { Leave(OnPressBtContinue); }
    void CallbackPressBtChallenge() { Leave(OnPressBtChallenge); }
    void CallbackPressBtExit() { Leave(OnPressBtExit); }
    void CallbackPressBtDouble();
    void OnUserRewardAds(const std::string& typeReward);
    void CallbackSuccessVideoReward(int coins, int gems);
    void CallbackFailVideoReward(int status, const std::string& error);
    void EndDoubleRequest();
    // Counts from the amount already shown up to from + extra.
    engine::Routine CountUp(engine::Ref<ui::Label> label, int from, int extra, int steps, float stepTime);

    WinPrize prize;
    engine::Ref<OpponentPortrait> portrait;
    engine::Ref<ui::Image> crown, starImage;
    engine::Ref<engine::Animator> starAnim;
    engine::Ref<ui::Label> textWin, textCoins, textGems, textExp, textPoints;
    engine::Ref<ui::Button> btContinue, btChallengeMulti, btDouble;
    engine::Ref<ui::Box> containerButtonsMulti, containerButtonsDouble;
    HandleSounds::Source audioSource;
};
