#pragma once

#include "online/match/PopUpWithOpponent.h"

#include <functional>

namespace engine {
class AudioSource;
}
namespace ui {
class Button;
class Label;
} // namespace ui

// Asks whether to accept a friend's challenge or a rematch. Its payload is a `DataPopUpChallenge`, whose
// actions close it.
class PopUpChallenge : public PopUpWithOpponent {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void SetButton(ui::Button& button, const std::string& text, const std::function<void()>& action);

    engine::Ref<ui::Label> message;
    engine::Ref<ui::Button> btYes, btNo;
    engine::Ref<engine::AudioSource> audioSource;
};
