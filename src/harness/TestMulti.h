#pragma once

#include "engine/ui/Kit.h"
#include "harness/MatchMakingSequence.h"

// Searches for a match as the game does, and asks for a bot when nobody has come in time.
class TestMulti : public MatchMakingSequence {
public:
    static void Build(ui::Parent page);

    void PressButtonPlay();
    void DisableRTT();

private:
    void CallEnableMatchMaking();
    void CallMatchMakingBot();
    void CallbackSuccessAutomaticMatchMaking() override { CancelInvoke(&TestMulti::CallMatchMakingBot); }
    void ErrorMultiplayer() override;
};
