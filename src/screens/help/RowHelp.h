#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

struct DataRowHelp;

namespace ui {
class Box;
class Image;
class Label;
} // namespace ui

// One section of the help index.
class RowHelp : public engine::Component {
public:
    static inline engine::Event<const std::string&> OnPressButton; // with the row's call to action

    engine::Ref<ui::Label> title, subTitle;
    engine::Ref<ui::Image> icon;
    std::string callToAction;

    static RowHelp& Build(const engine::Ref<ui::Box>& parent);

    void Initialize(const DataRowHelp& data);
    void OnPress() { OnPressButton.Raise(callToAction); }
};
