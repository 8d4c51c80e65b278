/*
 * Keeps the options screen in step with the global settings. Enabling it copies the globals into
 * the carousel and sliders; a change by the player travels the other way, into the global and the
 * stored settings, and for sound, points and speed an event then tells listeners.
 */
#include "screens/options/OptionsMenu.h"

#include "cardgame/table/CSetLayoutBriscola.h"
#include "economy/ads/HandleAds.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "screens/home/HomeMenu.h"
#include "screens/options/GameOptionsMenu.h"
#include "screens/options/OnPressSlider.h"
#include "shell/UI_Manager.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/UserLocalData.h"

namespace {

// Updates the global and its stored copy together, so that the running game and the next start
// agree.
void Store(const OnPressSlider& slider, bool& option, const char* key)
{
    option = slider.IsOn();
    UserLocalData::SaveFlag(key, option);
}

} // namespace

void OptionsMenu::OnEnable()
{
    carouselSpeed->startingPanel = Globals::ANIMATION_SPEED_INDEX;
    carouselSpeed->JumpToPanel(Globals::ANIMATION_SPEED_INDEX);
    UpdateSliders();

    // An online table has already built its chat, or gone without.
    GO_Chat->SetActive(engine::Scenes::ActiveName() != ConstantsApp::TABLE_SCENE ||
                       Globals::CURRENT_GAME_MOD != Velmora::GameMod::Multiplayer);
}

void OptionsMenu::UpdateSliders()
{
    // Set silently, so that showing the current values does not count as a change by the player.
    sliderSounds->SetValueSilently(Globals::SOUNDS_ON);
    sliderCardsRotation->SetValueSilently(Globals::SHOW_POINTS);
    sliderChat->SetValueSilently(Globals::CHAT_GAME_ENABLED);
    ShowSoundIcon();
}

void OptionsMenu::ShowSoundIcon()
{
    iconSoundS->sprite = Globals::SOUNDS_ON ? soundsOn : soundsOff;
}

// Sliders are told apart by name, so a renamed slider must be renamed here too; an unknown name
// does nothing.
void OptionsMenu::OnChangeSlider(std::string_view nameSlider)
{
    if (nameSlider == "sliderSounds") {
        Store(*sliderSounds, Globals::SOUNDS_ON, UserLocalData::KEY_SOUNDS_ON);
        // Reads the global, so it must follow Store.
        ShowSoundIcon();
        if (HandleAds::instance) HandleAds::CheckSoundAds();
        OnChangeSounds.Raise();
    } else if (nameSlider == "sliderCardsRotation") {
        // Despite the slider's name, the option it controls is whether points are shown.
        Store(*sliderCardsRotation, Globals::SHOW_POINTS, UserLocalData::KEY_SHOW_POINTS);
        OnChangeSliderShowPoints.Raise(Globals::SHOW_POINTS);
    } else if (nameSlider == "sliderChat") {
        Store(*sliderChat, Globals::CHAT_GAME_ENABLED, UserLocalData::KEY_CHAT_GAME_ENABLED);
    }
}

void OptionsMenu::OnAnimationsSelected()
{
    const int index = carouselSpeed->CenteredPanel();
    Globals::ANIMATION_SPEED_INDEX = index;
    engine::Settings::SetInt(UserLocalData::KEY_ANIMATION_SPEED, index);
    // The panel index picks the speed, so the panels must be in the order of SPEEDS; at() throws
    // for an index beyond it.
    CSetLayoutBriscola::GLOBAL_ANIMATION_SPEED = CSetLayoutBriscola::SPEEDS.at(index);
    OnChangeAnimations.Raise();
}

void OptionsMenu::PressCloseButton()
{
    if (IsTransitioning()) return;
    // Returns to the burger menu if the player came from there. Otherwise the screen just closes
    // and the home menu is made current by hand.
    if (lastMenu && lastMenu->nameMenu == Velmora::NameMenu::BurgerMenu) return SwapTo(*lastMenu);
    uiManager->handleTransitions->Close(*this);
    uiManager->currentMenu = uiManager->homeMenu;
}

void OptionsMenu::PressBtGameOptions()
{
    if (IsTransitioning()) return;
    SwapTo(*uiManager->gameOptionsMenu);
}
