/*
 * Assembles an opponent's row: portrait with badges, name with rewards, and star. The boss gets
 * larger measures and a caption; otherwise both kinds share one layout. State-dependent pieces
 * start hidden or neutral, and Initialize sets them later.
 */
#include "story/level/RowFoeStory.h"

#include "shell/LangTranslate.h"
#include "story/StoryPieces.h"

namespace {

constexpr float portraitSize = 76, bossPortraitSize = 92;
constexpr float faceShare = 0.86f;
constexpr float starSize = 36, currencySize = 20;
constexpr float markerSize = 18, bossMarkerSize = 27, markerInset = 16;

// Returns the label alone; the caller reaches the surrounding row through its parent, to hide icon
// and number together.
engine::Ref<ui::Label> AddAmount(ui::Parent row, const char* picture)
{
    const auto amount = ui::Row(row, theme::gapTiny);
    ui::Picture(amount, picture).Size(currencySize);
    return ui::Text(amount, theme::strong).OneLine();
}

} // namespace

RowFoeStory& RowFoeStory::Build(ui::Parent column, std::string name, bool forBoss)
{
    const auto button = ui::Pressable(column, std::move(name)).Surface(theme::well);
    RowFoeStory& row = button.Node().Add<RowFoeStory>();
    button.OnClick(row, &RowFoeStory::PressButtonRow);
    row.GO_Select = ui::Stack(button).Surface(theme::highlight).Hidden();

    const float size = forBoss ? bossPortraitSize : portraitSize;
    const auto line = ui::Row(button, theme::gapSmall).Padding({theme::gapSmall, 0, theme::gap, 0});
    // The seat is as wide as the boss portrait in every row, so names start at the same place
    // although the portraits are 76 or 92 high.
    const auto seat = ui::Stack(line).Size(bossPortraitSize, size).Margin(0, forBoss ? theme::gapSmall : 0);
    row.portrait = ui::Stack(seat).Size(size);
    row.GO_AvatarFoe = ui::Stack(row.portrait);
    // The face is smaller than its frame: 76 * 0.86 is about 65, and 92 * 0.86 about 79.
    row.imgFoe = ui::Picture(row.GO_AvatarFoe).Size(size * faceShare).Cover().Rounded(theme::round);
    row.imgCornice = ui::Picture(row.GO_AvatarFoe, "Frames/brass");

    // The surface is taken by value, since its radius is changed here.
    const auto addBadge = [&](const char* icon, float side, engine::Surface surface, engine::Color tint) {
        surface.radius = theme::round;
        const auto badge = ui::Stack(seat).Size(side).Surface(surface).Hidden();
        // Pivoting on the centre puts check and lock on the same point, 16 in from the corner,
        // whatever their sizes.
        badge.Anchor(ui::anchor::BottomRight, {-markerInset, markerInset}).Pivot(ui::anchor::Center);
        ui::Icon(badge, icon, side * 0.66f, tint);
        return badge;
    };
    row.marker = addBadge("Icons/check", forBoss ? bossMarkerSize : markerSize, {theme::green}, theme::night);
    row.lockObj = addBadge("Icons/lock", bossMarkerSize, theme::wood, theme::ivory);

    const auto words = ui::Column(line).Grow();
    if (forBoss) ui::Text(words, theme::overline, Tr("STORY_BOSS"));
    row.nameFoe = ui::Text(words, theme::heading).OneLine();
    row.containerCurrency = ui::Row(words, theme::gap);
    row.textCoins = AddAmount(row.containerCurrency, "Items/coin");
    row.containerCoins = row.textCoins->ParentBox();
    row.textGems = AddAmount(row.containerCurrency, "Items/gem");
    row.containerGems = row.textGems->ParentBox();
    // Starts as the missing star; Initialize replaces the picture only when the star was won.
    row.imgStar = ui::Picture(line, story::starMissing).Size(starSize);
    return row;
}
