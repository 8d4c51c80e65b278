#pragma once

#include "shell/menu/PopUp.h"
#include "state/payloads/EconomyPayloads.h"

class Wheel;

namespace ui {
class Button;
}

// The page around the prize wheel. After a match the spin is free and leaving is questioned; from the
// mini-games it costs a video and the back button leaves. It closes by itself after the celebration.
class PopUpWheel : public PopUp {
public:
    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

    void PressCloseButton();
    void Close();

private:
    void OnStart() override;

    DataPopUpWheel dataPopUP;
    engine::Ref<Wheel> wheel;
    engine::Ref<ui::Button> buttonClose;
};
