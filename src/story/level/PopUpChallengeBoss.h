#pragma once

#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"

class SettingTransformBoss;

// The player faces the boss for a moment before their series; then the table loads.
class PopUpChallengeBoss : public PopUp {
public:
    static constexpr float TIME_AUTOMATIC_CLOSE = 2.5f;

    engine::Ref<SettingTransformBoss> settingTransformBoss;
    engine::Ref<ui::Image> imgAvatar;
    engine::Ref<ui::Label> namePlayer, nameFoe;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
};
