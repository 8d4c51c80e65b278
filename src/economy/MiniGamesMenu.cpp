/*
 * Shows the balance and two tiles, one for each game. The coin drop opens its pop-up directly,
 * while the wheel first asks the backend for a result behind a wait overlay. Success and failure
 * both pass through EndSpinRequest before anything else opens, and a successful result reaches the
 * wheel through static fields.
 */
#include "economy/MiniGamesMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/wheel/Wheel.h"
#include "economy/widgets/BalanceBars.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "state/payloads/EconomyPayloads.h"

namespace {

// The picture grows to fill what the two lines of text leave, and the tile itself grows, so two of
// them share the space of their parent.
ui::Piece<ui::Button> GameTile(ui::Parent parent, std::string name, const char* picture, const char* titleKey,
                               const char* subtitleKey)
{
    const auto tile = ui::Pressable(parent, std::move(name))
                          .AsColumn(theme::gapTiny)
                          .Grow()
                          .Surface(theme::panel)
                          .Padding(theme::gap);
    ui::Picture(tile, picture).Grow();
    ui::Text(tile, theme::title, Tr(titleKey)).Centered().OneLine();
    ui::Text(tile, theme::body, Tr(subtitleKey)).FontSize(15).Centered();
    return tile;
}

} // namespace

void MiniGamesMenu::Build(engine::Node& root)
{
    auto [menu, content] = view::Screen<MiniGamesMenu>(root, Velmora::NameMenu::MiniGamesMenu, "MINI_GAMES");
    BalanceBars::Build(content);
    GameTile(content, "btWheel", "MiniGames/wheel", "TITLE_WHEEL", "SUBTITLE_WHEEL")
        .OnClick(menu, &MiniGamesMenu::PressBtWheel);
    GameTile(content, "btCoinDrop", "MiniGames/coin_drop", "TITLE_DROP_COIN", "SUBTITLE_DROP_COIN")
        .OnClick(menu, &MiniGamesMenu::PressBtCoinDrop);
}

// The backend only chooses the prize here; it grants it after the video.
void MiniGamesMenu::PressBtWheel()
{
    // A press during a screen transition is dropped, so no request starts from a screen that is
    // coming or going.
    if (IsTransitioning()) return;
    OpenWaitOverlay();
    // Both handlers are added before the request goes out, so a reply cannot arrive unheard.
    BrainCloudServices::OnSuccesSpinWheel.Add(this, &MiniGamesMenu::SuccessSpinWheel);
    BrainCloudServices::OnFailSpinWheel.Add(this, &MiniGamesMenu::FailSpinWheel);
    BrainCloudServices::instance->SpinWheelEvent(JsonStringServices::FormatJsonSpinWheel("false"));
}

void MiniGamesMenu::SuccessSpinWheel(const std::vector<DataWheelPrize>& list, int indexResult)
{
    EndSpinRequest();
    // Set before the pop-up is created, so the prizes and the result are already there when it is
    // built.
    Wheel::listPrize = list;
    Wheel::index_Result = indexResult;
    uiManager->CreatePopUpWheel({.showNavBar = true}, "PopUpWheel");
}

void MiniGamesMenu::FailSpinWheel(int, const std::string&)
{
    EndSpinRequest();
    ShowAttention("ERROR_MINI_GAMES", "popUpErrorMiniGames");
}

// Removes both handlers whichever reply came. Otherwise the unused one would still be subscribed
// at the next spin.
void MiniGamesMenu::EndSpinRequest()
{
    CloseWaitOverlay();
    BrainCloudServices::OnSuccesSpinWheel.RemoveAll(this);
    BrainCloudServices::OnFailSpinWheel.RemoveAll(this);
}

void MiniGamesMenu::PressBtCoinDrop()
{
    if (!IsTransitioning()) uiManager->CreatePopUpCoinDrop("popCoinDrop");
}
