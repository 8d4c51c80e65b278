/*
 * Assembles one world's tile: a pressable card with the picture on top, the title under it and a
 * caption line at the foot. Build adds the ThumbWorld component to the panel's own node and stores
 * the tile's parts in it. It sets up one fixed starting look, with the lock showing and the badge,
 * requirement and play button hidden, so the world's real state has to be applied afterwards.
 */
#include "story/chooser/ThumbWorld.h"

#include "shell/LangTranslate.h"

namespace {

constexpr float rim = 6;
constexpr float pictureHeight = 340, leastPictureHeight = 160;
constexpr float captionHeight = 44;
constexpr float lockSize = 72;

} // namespace

void ThumbWorld::Build(ui::Parent panel, const std::string& idWorld)
{
    ThumbWorld& tile = panel->GetNode().Add<ThumbWorld>();
    tile.id = idWorld;

    const auto card = ui::Pressable(ui::Column(panel).Justify(ui::Justify::Center), "world_" + idWorld)
                          .AsColumn(theme::gapSmall)
                          .Surface(theme::wood)
                          .Padding({rim, rim, rim, theme::gap})
                          .OnClick(tile, &ThumbWorld::PressButton);
    card->fadesWhenDisabled = false;
    tile.button = card;

    const auto view = ui::Stack(card).Height(pictureHeight).Shrink(leastPictureHeight);
    // Each world's champion sits at the foot of its picture, which a wide tile crops from the top.
    tile.icon =
        ui::Picture(view, "Story/Tiles/" + idWorld).Cover(ui::anchor::Bottom).Rounded(theme::radiusSmall);
    tile.GO_Lock = ui::Stack(view).Surface({.top = theme::dimming, .radius = theme::radiusSmall});
    ui::Icon(tile.GO_Lock, "Icons/lock", lockSize, theme::brassLight);
    tile.GO_New = ui::Row(view)
                      .Surface(theme::badge)
                      .Padding(theme::gap, theme::gapTiny)
                      .Anchor(ui::anchor::TopLeft, {theme::gapSmall, -theme::gapSmall})
                      .Hidden();
    tile.textNew = ui::Text(tile.GO_New, theme::strong).OneLine();

    tile.tetxTitle = ui::Text(card, theme::title).Centered().OneLine();
    // The requirement and the play button share this one slot of fixed height, so swapping them
    // moves neither the title nor the picture.
    const auto caption = ui::Stack(card).Height(captionHeight).Margin(theme::gapLarge, 0);
    tile.tetxRequire = ui::Text(caption, theme::caption).Centered().Hidden();
    tile.GO_Play = ui::Stack(caption).Surface(theme::primaryButton.surface).Hidden();
    ui::Text(tile.GO_Play, theme::primaryButton.text, Tr("PLAY")).Centered();
}
