#pragma once

#include "engine/core/Event.h"
#include "shell/menu/PopUp.h"

namespace ui {
class ToggleGroup;
}

// Asks which region's tournament the player wants to enter. It has no way out but an answer.
class PopUpChoiceRegion : public PopUp {
public:
    static inline engine::Event<const std::string&> OnChooseRegion;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

private:
    void OnChangedValue(bool isOn);
    void OnPressBtContinue();

    engine::Ref<ui::ToggleGroup> regions; // each toggle is named after its region
    std::string region = "Lazio";
};
