/*
 * Assembles small groups of kit widgets under a parent that the caller gives. Each function but
 * the arrows' returns a handle, through which the caller places, fills or shows the piece later.
 */
#include "screens/ScreenPieces.h"

#include "engine/text/Utf8.h"

namespace view {

Box SectionTitle(ui::Parent parent, std::string name, std::string_view key)
{
    const Box row = ui::Row(parent, theme::gap);
    // The two rules grow alike and so keep the text in the middle. The name goes to the label, not
    // to the row.
    ui::Divider(row).Grow();
    ui::Text(row, theme::overline, engine::Utf8::ToUpper(Tr(key))).Name(std::move(name)).OneLine();
    ui::Divider(row).Grow();
    return row;
}

void CarouselArrows(ui::Parent parent, ui::Carousel& carousel)
{
    ui::IconButton(parent, "previous", "Icons/previous")
        .Anchor(ui::anchor::Left, {theme::gapSmall, 0})
        .OnClick(carousel, &ui::Carousel::GoToPreviousPanel);
    // Offsets count to the right, so the right arrow needs a negative one to move inwards.
    ui::IconButton(parent, "next", "Icons/forward")
        .Anchor(ui::anchor::Right, {-theme::gapSmall, 0})
        .OnClick(carousel, &ui::Carousel::GoToNextPanel);
}

Box ChosenMark(ui::Parent parent, float size, float overhang)
{
    const Box mark = ui::Stack(parent).Name("chosen").Size(size).Surface(theme::brassButton.surface);
    mark->surface->radius = theme::round;
    ui::Icon(mark, "Icons/check", 0.62f * size, theme::ink);
    // The same overhang applies on both axes. The mark starts hidden, and the caller shows it.
    return mark.Anchor(ui::anchor::TopRight, ui::Vec2(overhang)).Hidden();
}

ui::Piece<ui::Label> LevelBadge(ui::Parent ring, float size)
{
    // The minimum width equals the height, so a short level stays square and a longer one widens
    // the badge. A size of 24 shifts it 6 to the right and 4 down, with a font size of 13.2.
    const Box badge =
        ui::Row(ring).Height(size).MinWidth(size).Padding(theme::gapTiny, 0).Surface(theme::badge);
    badge.Justify(ui::Justify::Center).Anchor(ui::anchor::BottomRight, {size / 4, -size / 6});
    return ui::Text(badge, theme::strong).FontSize(0.55f * size).OneLine();
}

} // namespace view
