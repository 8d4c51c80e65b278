#pragma once

#include "engine/render/Sprite.h"
#include "shell/menu/PopUp.h"

struct DataPopUpLoading;
namespace ui {
class Button;
class Image;
class Label;
} // namespace ui

// The wait overlay. Every scene has one, which covers the screen while a request runs, with a spinner or a
// download's percentage. Callers reach it through `UI_Manager::OpenPopUpLoading` and `ClosePopUpLoading`.
class PopUpLoadingMenu : public PopUp {
public:
    engine::Ref<ui::Label> msg;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::Node> imgTrans;
    float speedRotation = 0; // degrees a frame, at 60 frames a second
    engine::Ref<ui::Image> image;
    bool isAnimated = true;
    engine::Sprite spriteLoading;
    std::string msgDownloadTranslate;

    static void Build(engine::Node& root);

    // Without data it reopens as it was. With `launchException` it closes by itself if no reply comes.
    void ShowPopUp(std::any data, bool launchException) override;
    void ClosePopUp() override;

private:
    void OnEnable() override { imgTrans->SetLocalAngles({}); }
    void OnDisable() override;
    void Update() override;
    void HandleData(const DataPopUpLoading& data);
    void LaunchException() { ClosePopUp(); }
};
