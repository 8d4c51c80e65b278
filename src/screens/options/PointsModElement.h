#pragma once

#include "engine/scene/Component.h"
#include "state/Enums.h"

namespace ui {
class Box;
class Label;
class Toggle;
} // namespace ui

// One points target of the game options, which keep all three hidden. The chosen one is stored, and changes
// nothing in play.
class PointsModElement : public engine::Component {
public:
    Velmora::TypePoints typePoints = Velmora::TypePoints::MIDDLE;
    engine::Ref<ui::Toggle> toggle;
    engine::Ref<ui::Label> label;
    engine::Ref<ui::Box> imgSelected;
    std::string VALUE_REF; // the target's stored text

    // `tabBar` makes the targets exclusive.
    static PointsModElement& Build(const engine::Ref<ui::Box>& tabBar, Velmora::TypePoints typePoints);

    void UpdateSettings();
    void Init();
    void InitializeCurrentToggleTypePoints(int currentTarget);
    void OnChanged(bool isOn);

private:
    void OnEnable() override;
    void OnDisable() override;
};
