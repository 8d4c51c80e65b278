/*
 * Lays out the result panel from top to bottom: portrait, title, ribbon, the two points tiles, the
 * row of games won and the story rules. Build stores the pieces that change in the page's fields
 * and leaves them without values, which SetPointsPage fills in later.
 */
#include "cardgame/ui/OpponentPortrait.h"
#include "cardgame/ui/PointsPage.h"
#include "cardgame/ui/PrizeView.h"
#include "engine/text/Utf8.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float portraitSize = 92;
constexpr float pointsSize = 56;

// Returns the tile, whose surface is changed later, and hands its number label back through
// points.
ui::Piece<ui::Box> PointsTile(ui::Parent row, const char* whoKey, engine::Ref<ui::Label>& points)
{
    const auto tile = ui::Column(row).Grow().Padding(theme::gapSmall, theme::gap);
    ui::Text(tile, theme::overline, engine::Utf8::ToUpper(Tr(whoKey)))
        .FontSize(theme::caption.size)
        .Centered()
        .OneLine();
    points = ui::Text(tile, theme::display).FontSize(pointsSize).TextColor(theme::ivory).Centered().OneLine();
    return tile;
}

} // namespace

PointsPage& PointsPage::Build(ui::Parent column)
{
    PointsPage& page = column->GetNode().Add<PointsPage>();
    page.portrait = OpponentPortrait::Build(column, portraitSize);
    page.labeltitle = ui::Text(column, theme::title).Centered().Ellipsis();
    view::Ornament(column);
    page.labelLost = view::Ribbon(column);
    // The ribbon's label sits in a box with the picture, so switching that box hides both
    // together.
    page.goLost = page.labelLost->ParentBox();

    const auto points = ui::Row(column, theme::gap);
    page.tileYou = PointsTile(points, "You", page.labelPointsYou);
    page.tileFoe = PointsTile(points, "Him", page.labelPointsFoe);

    const auto games = ui::Row(column, theme::gapSmall).Surface(theme::well).Padding(theme::gapSmall);
    page.labelWinYou = ui::Text(games, theme::title).Grow().Centered();
    ui::Text(games, theme::caption, Tr("MATCH_WON")).Centered().OneLine();
    page.labelWinFoe = ui::Text(games, theme::title).Grow().Centered();
    page.labelStoryRules = ui::Text(column, theme::caption, Tr("RULES_STORY_POP_ENDGAME")).Centered();
    return page;
}
