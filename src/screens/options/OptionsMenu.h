#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "shell/menu/Menu.h"

class OnPressSlider;

namespace ui {
class Carousel;
class Image;
} // namespace ui

// The settings: sounds, the points counters, the table's chat and the cards' speed. Every change is stored
// and announced at once, so that a running match or the story map follows while the screen is still open.
class OptionsMenu : public Menu {
public:
    static inline engine::Event<> OnChangeSounds;
    static inline engine::Event<> OnChangeAnimations;
    static inline engine::Event<bool> OnChangeSliderShowPoints;

    engine::Ref<ui::Carousel> carouselSpeed;
    engine::Ref<OnPressSlider> sliderSounds, sliderChat;
    engine::Ref<OnPressSlider> sliderCardsRotation; // shows the points counters, despite its name
    engine::Ref<ui::Image> iconSoundS;
    engine::Sprite soundsOn, soundsOff;
    engine::Ref<engine::Node> GO_Chat, GO_ShowPoints;

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override { MatchNarrowScreen(0.55f); }

    void UpdateSliders();
    void OnChangeSlider(std::string_view nameSlider);
    void OnAnimationsSelected();
    void PressCloseButton();
    void PressBtGameOptions();

private:
    void OnEnable() override;
    void ShowSoundIcon();
};
