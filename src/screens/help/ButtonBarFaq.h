#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ui {
class Box;
class Label;
} // namespace ui

// One category on the FAQ's bar.
class ButtonBarFaq : public engine::Component {
public:
    static inline engine::Event<const std::string&> OnPress; // with the category's key

    engine::Ref<ui::Label> label;
    engine::Ref<engine::Node> goSelected;
    std::string category;

    static ButtonBarFaq& Build(const engine::Ref<ui::Box>& parent);

    void Initialize(std::string newCategory, std::string text, bool active);
    void Selected();
    void Deselect();
    void PressButton();
};
