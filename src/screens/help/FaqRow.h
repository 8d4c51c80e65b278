#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "state/payloads/RowPayloads.h"

namespace ui {
class Box;
class Label;
} // namespace ui

// A question that unfolds its answer when it is pressed.
class FaqRow : public engine::Component {
public:
    static constexpr const char* GENERAL = "General"; // the category that lists every question

    // The row's position in each list, and the list that is shown.
    static inline engine::Event<const std::map<std::string, int>&, const std::string&> OnPress;

    engine::Ref<ui::Label> label;
    engine::Ref<ui::Box> imgBack, chevron;
    DataFaqRow dataFaq;
    std::string category;
    bool isOpen = false;

    static FaqRow& Build(const engine::Ref<ui::Box>& parent);

    void Initialize(DataFaqRow data, std::string shownCategory);
    void PressButton();
    void Close() { Show(false); }

private:
    void Show(bool open);
};
