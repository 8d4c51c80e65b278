#pragma once

#include "engine/ui/Kit.h"
#include "state/model/TypedRecords.h"

#include <string>
#include <string_view>

// A world's tile in the chooser. It is locked until the worlds that it requires are completed.
class ThumbWorld : public engine::Component {
public:
    static constexpr std::string_view MAIN = "main", EVENT = "event", NEW = "new", COMING = "coming";

    std::string id;
    engine::Ref<ui::Box> GO_New, GO_Lock, GO_Play;
    engine::Ref<ui::Label> textNew, tetxTitle, tetxRequire;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Button> button;

    static void Build(ui::Parent panel, const std::string& idWorld);
    // Tells the map how many opponents each city has.
    static void RecoveryDataTotOpponents(const Tessavo::Parser::General::World& world);

    void PressButton();

private:
    void OnStart() override;
    bool CheckStatusUnLock(const Tessavo::Parser::General::World& world);
    void SetUnlock();
    void StateNotPlaying() { button->interactable = false; }
    void LoadSceneStoryMode();
    void ErrorStoryMode();
};
