#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "shell/util/RectTransformExtensions.h"

// A short message that fades in, closes by itself and is then destroyed. Touches pass through it.
class ToastNotify : public engine::Component {
public:
    engine::Ref<ui::Motion> openCloseMotion;
    engine::Ref<ui::Box> GO_Anchors;
    engine::Ref<ui::Label> testo;

    static void Build(engine::Node& root);

    void Initialize(RectTransformExtensions::AnchorPresets anchor, int offsetY, float autoCloseTime,
                    std::string text);
};
