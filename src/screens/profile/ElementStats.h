/*
 * Declares a line with a title and a value, where the value comes as a number to be formatted or
 * as finished text.
 */
#pragma once

#include "engine/scene/Component.h"

namespace ui {
class Box;
class Label;
} // namespace ui

// One line of a statistics panel.
class ElementStats : public engine::Component {
public:
    engine::Ref<ui::Label> title, value;

    static ElementStats& Build(const engine::Ref<ui::Box>& parent, std::string_view icon);

    void UpdateValues(std::string newTitle, int newValue);
    void UpdateValues(std::string newTitle, std::string newValue);
};
