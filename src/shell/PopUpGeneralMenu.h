#pragma once

#include "shell/menu/PopUp.h"

#include <functional>

namespace ui {
class Button;
class Label;
} // namespace ui

// The general dialog: the message of a `DataPopUpGeneral`, with or without a header, over up to two buttons.
class PopUpGeneralMenu : public PopUp {
public:
    engine::Ref<ui::Label> message;
    engine::Ref<ui::Label> textHeader;
    engine::Ref<ui::Button> btOk, btYes, btNo;
    engine::Ref<engine::Node> GO_BtClose;

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override;

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void ShowButton(ui::Button& button, const std::string& text, const std::function<void()>& action);
};
