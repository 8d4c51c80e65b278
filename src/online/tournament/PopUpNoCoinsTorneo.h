#pragma once

#include "shell/menu/PopUp.h"

namespace ui {
class Label;
}

// Says which currency is short for a tournament's fee, and leads to the store. Its payload is a
// `DataPopUpNoCoinsTorneo`.
class PopUpNoCoinsTorneo : public PopUp {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override;
    void PressButtonShop();
    void PressButtonClose() { ClosePopUp(); }
    void OpenPopUpStore();

    engine::Ref<ui::Label> message;
    engine::Ref<ui::Box> containerCoins, containerGems;
};
