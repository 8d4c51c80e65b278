#pragma once

#include "shell/menu/Menu.h"
#include "state/Enums.h"

class BarCoins;
class PlayerTitle;

namespace ui {
class Carousel;
class Image;
class Label;
class Slider;
} // namespace ui

// The hub of scene "main": the player's header, a carousel of the game modes whose middle one PLAY starts,
// and the buttons to every other screen.
class HomeMenu : public Menu {
public:
    static constexpr const char* MODE_SINGLE = "Single";
    static constexpr const char* MODE_MULTIPLAYER = "Multiplayer";
    static constexpr const char* MODE_STORY = "StoryMode";

    // Each mode is there twice, so that the ring of panels has no visible seam.
    static constexpr std::array PANELS{MODE_MULTIPLAYER, MODE_SINGLE, MODE_STORY,
                                       MODE_MULTIPLAYER, MODE_SINGLE, MODE_STORY};

    // The panels that the carousel starts on. The first and the last are also the values of the stored
    // preference for a mode.
    static constexpr int PANEL_SINGLE = 1;
    static constexpr int PANEL_STORY = 2;
    static constexpr int PANEL_MULTIPLAYER = 3;

    engine::Ref<ui::Carousel> carousel;
    engine::Ref<ui::Label> textUsername, textLevel, textSingle, textSingle_1;
    engine::Ref<BarCoins> coinsBar, gemsBar;
    engine::Ref<ui::Slider> fillImage;
    engine::Ref<ui::Image> userImage;
    engine::Ref<PlayerTitle> playerTitle;
    engine::Ref<engine::Node> GO_NotificationsFriends, GO_CanvasArrowHome;
    engine::Ref<ui::Box> containerAutopromo;

    static void Build(engine::Node& root);

    // Whether the player chose online play on the login screen.
    static bool PrefersOnline();

    void InitLabelsLangauge() override;
    void CorrectionCanvasScaler() override;

    // For the next time that the screen opens.
    void SetStartingPanel(int panel);
    void UpdateUserData();

    // Starts `mode` if the middle panel shows it.
    void PressBtslider(const std::string& mode);
    void PressBtPlay();

    void PressOptionsButton();
    void PressFriendsButton();
    void PressStoreButton();
    void PressProfileButton();
    void PressLeaderboardsButton();
    void PressMiniGamesButton();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string CenteredMode() const;
    void StartSingle();
    void StartMultiplayer();
    void StartStoryMode();
    void GoToStoryChoiceMenu(const std::string& param);
    void ErrorStoryMode(int status, const std::string& message);
    void EndUserInfoRequest();
    void ShowStoryUnavailable();
    void CallbackNotificationsRequest(Friends_TYPE typeList);
    void LeaveFor(const engine::Ref<engine::Node>& screenHolder);
};
