#pragma once

#include "shell/menu/Menu.h"

// The help index: a row for each section of the packaged list, leading to a text, the FAQ or the information.
class HelpMenu : public Menu {
public:
    engine::Ref<ui::Box> content;

    static void Build(engine::Node& root);

    void PressButton(const std::string& callToAction);
    void DestroyElementsList();

private:
    void OnEnable() override;
    void OnDisable() override;
};
