/*
 * Lays out the top of the table in code and connects it to two components. The exit and menu
 * buttons go to a NavigationBar added to the row's node, while the opponent's bar and the chat
 * balloon go to the TableTopUI on the root. Build stores each piece in the component that works
 * with it later.
 */
#include "cardgame/ui/BarTimerMulti.h"
#include "cardgame/ui/OpponentPortrait.h"
#include "cardgame/ui/TableTopUI.h"
#include "online/profile/PlayerTitle.h"
#include "shell/menu/Layers.h"
#include "shell/widgets/NavigationBar.h"

namespace {

constexpr float portraitSize = 54;
constexpr float timerWidth = 92;
constexpr float balloonWidth = 300;

} // namespace

void TableTopUI::Build(engine::Node& root)
{
    TableTopUI& bar = root.Add<TableTopUI>();
    const auto top =
        ui::Column(ui::MakeCanvas(root, layer::Bars).SafeArea(), theme::gapSmall).Padding(theme::gapSmall);
    const auto row = ui::Row(top, theme::gapSmall).Height(portraitSize);
    NavigationBar& buttons = row.Node().Add<NavigationBar>();
    buttons.backButton =
        ui::IconButton(row, "btExit", "Icons/exit").OnClick(buttons, &NavigationBar::ExitFromTable);

    // Between the two buttons this piece grows, so it takes the width they leave and keeps the
    // menu button at the far end.
    const auto foe =
        ui::Pressable(ui::Stack(row).Grow(), "btOpponent").AsRow(theme::gapSmall).Surface(theme::pill);
    bar.container =
        foe.Padding({0, 0, theme::pageMargin, 0}).OnClick(bar, &TableTopUI::OpenPopUpPlayerProfile);
    bar.portrait = OpponentPortrait::Build(foe, portraitSize);
    const auto who = ui::Column(foe).Grow();
    bar.nameFoe = ui::Text(who, theme::strong).Ellipsis();
    bar.playerTitle = PlayerTitle::Build(who);
    bar.barTimerMulti = BarTimerMulti::Build(foe, BarTimerMulti::TYPE_PLAYER::FOE);
    // With the timer's width fixed, the growing name column gets the rest and long names are cut
    // with an ellipsis.
    ui::Piece(bar.barTimerMulti->GetNode().Get<ui::Box>()).Width(timerWidth);

    buttons.menuButton =
        ui::IconButton(row, "btMenu", "Icons/menu").OnClick(buttons, &NavigationBar::PressBtMenu);
    buttons.backButton->fadesWhenDisabled = buttons.menuButton->fadesWhenDisabled = false;

    // Starts hidden, so no empty balloon shows before the first message.
    bar.Go_ComicChat = ui::Stack(top)
                           .AlignSelf(ui::Align::Center)
                           .MaxWidth(balloonWidth)
                           .Surface(theme::paper)
                           .Padding(theme::pageMargin, theme::gapSmall)
                           .Hidden();
    bar.textComiChat = ui::Text(bar.Go_ComicChat, theme::onPaper).Centered();
}
