/*
 * Handles the choice of deck and rule variant, including the download of a deck that is not on the
 * device. Each enabling rebuilds the deck cards from a text list and moves both carousels to the
 * current choices. A pressed card goes through LoadDeck, which makes the deck current before
 * loading starts; OnCompleteLoadDeck then saves it and tells the server, whereas CancelDownload
 * puts the previous deck back. Leaving the screen may also cancel a download or adopt the centred
 * deck.
 */
#include "screens/options/GameOptionsMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "screens/options/GameModElement.h"
#include "screens/options/OptionsMenu.h"
#include "screens/options/ThumbCard.h"
#include "shell/LangTranslate.h"
#include "shell/Loader.h"
#include "shell/LoaderDeck.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/OptionsGame.h"
#include "state/UserLocalData.h"

using engine::Ref;

namespace {

constexpr const char* builtInDeck = "Napoletane";
constexpr float lockedAlpha = 0.25f;
constexpr int toastOffset = 140;
constexpr float toastTime = 1;

void StartOn(ui::Carousel& carousel, int panel)
{
    carousel.startingPanel = panel;
    carousel.JumpToPanel(panel);
}

} // namespace

void GameOptionsMenu::CorrectionCanvasScaler()
{
    MatchNarrowScreen(0.55f);
    // Overrides the match set just above for wider screens, such as one with a ratio of 0.75.
    if (ConstantsApp::RATIO_SCREEN_PORTRAIT > 0.65f) SetCanvasMatch(0.4f);
}

void GameOptionsMenu::OnEnable()
{
    downloading = false;
    PopulateDecks();
    StartOn(*carouselVariants, int(OptionsGame::OPTIONS_RULES_SINGLE));
    GameModElement::OnSelected.Add(this, &GameOptionsMenu::DeselectAll);

    // At the table the rules can no longer be changed, so both groups are dimmed and ignore
    // touches; the decks stay usable.
    if (engine::Scenes::ActiveName() == ConstantsApp::TABLE_SCENE) {
        for (const Ref<ui::Box>& group : {canvasGroup_ContainerGameMode, canvasGroup_ContainerPointsMode}) {
            group->alpha = lockedAlpha;
            group->ignoresTouches = true;
        }
    }
    containerGamePoints->SetActive(false);
    // Exactly one of the two ways out is shown: Continue for a new player, the close button for
    // others.
    containerBtContinue->SetActive(isNewPlayer);
    GO_ButtonClose->SetActive(!isNewPlayer);
}

void GameOptionsMenu::PopulateDecks()
{
    // Stays at the first card if no listed deck matches the selected one.
    int selected = 0;
    for (const std::string& line : engine::Split(engine::Resources::LoadText("MiniaturesDeck/list"), '\n')) {
        const std::string name(engine::Trim(line));
        const std::string filename = engine::Utf8::ToLower(name);
        // The size before the card is added is that card's index: if the third name matches, two
        // cards exist and the index is 2.
        if (filename == Globals::SELECTED_DECK) selected = int(thumbs.size());
        ThumbCard& thumb = ThumbCard::Build(carouselDecks);
        thumb.Initialize({engine::LoadSprite("MiniaturesDeck/" + filename), name, filename,
                          engine::Bind(this, &GameOptionsMenu::PressBtCard)});
        thumbs.push_back(thumb);
    }
    StartOn(*carouselDecks, selected);
    if (const Ref<ThumbCard> thumb = CenteredThumb()) thumb->button->interactable = true;
}

void GameOptionsMenu::OnDisable()
{
    const Ref<ThumbCard> centered = CenteredThumb();
    // A new player's download carries on after the screen closes, while anyone else's is
    // cancelled. With no download running, a centred deck that is already on the device is adopted
    // without a press.
    if (downloading) {
        if (!isNewPlayer) CancelDownload();
    } else if (centered && centered->data.filename != Globals::SELECTED_DECK &&
               centered->CheckDownloadedDeck()) {
        LoadDeck(centered->data.filename);
    }
    // Reset only now, because the choice above depends on it.
    isNewPlayer = false;
    thumbs.clear();
    GameModElement::OnSelected.RemoveAll(this);
}

Ref<ThumbCard> GameOptionsMenu::CenteredThumb() const
{
    const std::size_t index = carouselDecks->CenteredPanel();
    // With an empty deck list no index is in range, so the result is null.
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

void GameOptionsMenu::OnPanelCentering()
{
    // Moving the carousel abandons a running download and restores the previous deck.
    if (downloading) CancelDownload();
    ThumbCard& thumb = *CenteredThumb();
    thumb.downloading = false;
    thumb.GO_Download->SetActive(false);
    thumb.button->interactable = false;
}

void GameOptionsMenu::OnPanelSelected()
{
    ThumbCard& thumb = *CenteredThumb();
    // The download sign appears only for a deck that is neither on the device nor built in. The
    // comparison uses the name as listed, not the lower-case file name.
    thumb.GO_Download->SetActive(!thumb.CheckDownloadedDeck() && thumb.data.name != builtInDeck);
    thumb.button->interactable = true;
}

void GameOptionsMenu::PressBtCard(const std::string& value, ui::Button& button)
{
    if (IsTransitioning()) return;
    ThumbCard& thumb = *button.GetNode().Get<ThumbCard>();
    // LoadDeck makes the deck current at once, so a second press during its download also stops
    // here and does not start another.
    if (value == Globals::SELECTED_DECK) return thumb.GO_Download->SetActive(false);

    // CancelDownload leaves this flag set, so it is cleared before a new load.
    Loader::cancelDownload = false;
    Loader::progress = 0;
    if (!thumb.CheckDownloadedDeck()) {
        // Must be saved before LoadDeck overwrites the global, or cancelling would have nothing to
        // go back to.
        precDeckSelected = Globals::SELECTED_DECK;
        downloading = thumb.downloading = true;
    }
    LoadDeck(value);
}

void GameOptionsMenu::LoadDeck(const std::string& deck)
{
    Globals::SELECTED_DECK = deck;
    // Removing first keeps a single subscription when decks are loaded in quick succession, so
    // completion is handled once.
    LoaderDeck::OnSuccessLoadDeck.Remove(&GameOptionsMenu::OnCompleteLoadDeck);
    LoaderDeck::OnSuccessLoadDeck.Add(&GameOptionsMenu::OnCompleteLoadDeck);
    LoaderDeck::instance->LoadFavouriteDeck();
}

void GameOptionsMenu::OnCompleteLoadDeck()
{
    LoaderDeck::OnSuccessLoadDeck.Remove(&GameOptionsMenu::OnCompleteLoadDeck);
    Loader::progress = 100;
    // The screen may be gone when the load ends, so the manager and menu are checked first. The
    // toast needs the screen to be active, but saving the deck and updating the server do not.
    if (const Ref<UI_Manager> manager = Util::Get_UI_Manager(); manager && manager->gameOptionsMenu) {
        manager->gameOptionsMenu->downloading = false;
        if (manager->gameOptionsMenu->IsActive())
            manager->CreateToastNotify(RectTransformExtensions::AnchorPresets::MiddleCenter, toastOffset,
                                       toastTime, Tr("DECK_LOADED"));
    }
    UserLocalData::SaveDeckName(Globals::SELECTED_DECK);
    BrainCloudServices::instance->UpdateUserInfoEvent(
        JsonStringServices::FormatJsonUpdateDeck(Globals::SELECTED_DECK), {.changeDeck = true});
}

void GameOptionsMenu::CancelDownload()
{
    // Unsubscribed before the old deck is reloaded, so that its completion neither shows a toast
    // nor saves anything.
    LoaderDeck::OnSuccessLoadDeck.Remove(&GameOptionsMenu::OnCompleteLoadDeck);
    downloading = false;
    Loader::cancelDownload = true;
    Globals::SELECTED_DECK = precDeckSelected;
    LoaderDeck::instance->LoadFavouriteDeck();
}

void GameOptionsMenu::OnPanelGameModSelected()
{
    variants.at(carouselVariants->CenteredPanel())->Select();
}

void GameOptionsMenu::OnPanelGameModDeselected()
{
    variants.at(carouselVariants->CenteredPanel())->Deselect();
}

void GameOptionsMenu::DeselectAll()
{
    for (const Ref<GameModElement>& variant : variants)
        if (variant->typeGame != OptionsGame::OPTIONS_RULES_SINGLE) variant->Deselect();
}

void GameOptionsMenu::PressBtClose()
{
    if (IsTransitioning()) return;
    if (!isNewPlayer) return SwapTo(*uiManager->optionsMenu);
    // For a new player the login screen lies underneath, so this one is closed instead of swapped
    // and the current menu is set by hand.
    uiManager->handleTransitions->Close(*this);
    uiManager->currentMenu = UI_Manager::ScreenOf(uiManager->GO_LoginMenu);
}
