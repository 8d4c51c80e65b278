#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/ui/Kit.h"
#include "shell/HandleSounds.h"
#include "shell/menu/PopUp.h"

// Shows the level that a game has reached and what that level pays.
class PopUpLevelUp : public PopUp {
public:
    // (showWheel, wheelData): whether the score reply also offers the prize wheel, and its block or null.
    static inline engine::Event<bool, const Json&> OnPressBtContinue;
    static inline engine::Event<> OnPressBtChallenge, OnPressBtExit;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override { MatchWideScreen(0.94f); }

private:
    void OnStart() override;
    void CallbackPressBtContinue();
    void CallbackPressBtChallenge();
    void CallbackPressBtExit();

    bool showWheel = false;
    Json wheelData;
    engine::Ref<ui::Label> textLevel, textCoins, textGems;
    engine::Ref<ui::Box> ContainerDown, containerButtonsMulti;
    engine::Ref<ui::Button> btContinue, btChallengeMulti;
    HandleSounds::Source audioSource;
};
