#pragma once

#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"

// Explains a world at the first visit. Its payload is the world's id.
class TutorialStory : public PopUp {
public:
    engine::Ref<ui::Image> picture;
    engine::Ref<ui::Label> message;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;
    void PressButton() { ClosePopUp(); }

private:
    void OnStart() override;
};
