#pragma once

#include "engine/ui/Kit.h"

// The time that a side of an online match has left for its card. When it is over, the match plays for that
// side.
class BarTimerMulti : public engine::Component {
public:
    enum class TYPE_PLAYER { PLAYER, FOE };

    TYPE_PLAYER typePlayer = TYPE_PLAYER::PLAYER;
    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Label> text;

    // It starts hidden.
    static BarTimerMulti& Build(ui::Parent parent, TYPE_PLAYER typePlayer);

    void StartTimer();
    void StopTimer() { CancelInvoke(&BarTimerMulti::UpdateSlider); }

    // A turn indicator of the online match: shows and starts the bar, or hides it. Ignored during a replay.
    void Indicate(bool active);

private:
    void UpdateSlider();

    int counter = 0;
};
