#pragma once

#include "shell/menu/Menu.h"

namespace ui {
class Label;
class ScrollView;
} // namespace ui

// One long help text on a sheet of paper. Whoever opens the screen sets `typeContent` first.
class TextMenu : public Menu {
public:
    std::string typeContent; // "Rules", "Story", "Friends", "Leaderboards" or "Info"
    engine::Ref<ui::Label> textContent;
    engine::Ref<ui::ScrollView> contentScroll;

    static void Build(engine::Node& root);
    static bool HasText(std::string_view typeContent);

private:
    void OnEnable() override;
    void OnDisable() override;
};
