#pragma once

#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"

class SettingTransformBoss;

// A city that counts as beaten and cannot be played, shown with its boss.
class PopUpLevelDefeated : public PopUp {
public:
    engine::Ref<ui::Label> title, label;
    engine::Ref<SettingTransformBoss> settingTransformBoss;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
};
