#pragma once

#include "shell/menu/Menu.h"

class GameModElement;
class ThumbCard;

namespace ui {
class Button;
class Carousel;
} // namespace ui

// Where the player picks a deck, downloading it if need be, and a rule variant. A new player sees it first of
// all, with a Continue button.
class GameOptionsMenu : public Menu {
public:
    engine::Ref<ui::Carousel> carouselDecks, carouselVariants;
    std::vector<engine::Ref<GameModElement>> variants;
    engine::Ref<ui::Box> canvasGroup_ContainerGameMode, canvasGroup_ContainerPointsMode;
    engine::Ref<engine::Node> containerGamePoints, containerBtContinue, GO_ButtonClose;

    bool isNewPlayer = false;
    bool downloading = false;
    std::string precDeckSelected; // the deck to go back to if the download is cancelled

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override;

    void PressBtCard(const std::string& value, ui::Button& button);
    void PressBtClose();
    void CancelDownload();

    void OnPanelCentering();
    void OnPanelSelected();
    void OnPanelGameModSelected();
    void OnPanelGameModDeselected();
    void DeselectAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void PopulateDecks();
    engine::Ref<ThumbCard> CenteredThumb() const;

    // Static, because a new player's download may end after this screen's scene has.
    static void LoadDeck(const std::string& deck);
    static void OnCompleteLoadDeck();

    std::vector<engine::Ref<ThumbCard>> thumbs;
};
