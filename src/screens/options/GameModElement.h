#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "state/Enums.h"

namespace ui {
class Box;
class Label;
} // namespace ui

// One rule variant of the game options' carousel. The chosen one is stored, and changes nothing in play.
class GameModElement : public engine::Component {
public:
    static constexpr int VARIANT_COUNT = int(Velmora::TypeGame::AssoReb) + 1;
    static inline engine::Event<> OnSelected;

    Velmora::TypeGame typeGame = Velmora::TypeGame::Classica;
    engine::Ref<ui::Label> label;
    engine::Ref<ui::Box> imgSelected;
    std::string VALUE_REF; // the variant's stored name

    static GameModElement& Build(const engine::Ref<ui::Box>& parent, Velmora::TypeGame typeGame);

    void Settings();
    void Select();
    void Deselect();

private:
    void OnEnable() override { Settings(); }
};
