/*
 * Builds the user's bar on a canvas of its own, docked at the bottom above the room kept for the
 * ad banner. Backgrounds and trim come first, then a row with avatar, name, turn display and text.
 * Build only creates and links the pieces; the component's OnStart gives them their content.
 */
#include "cardgame/ui/BarTimerMulti.h"
#include "cardgame/ui/TableBottomUI.h"
#include "online/profile/PlayerTitle.h"
#include "platform/ads/Ads.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float barHeight = 62;
constexpr float avatarSize = 48;
constexpr float overscan = 200; // the walnut goes on below the bar, behind any system bar
constexpr float trimHeight = 2;
constexpr float rightTextWidth = 140;

} // namespace

void TableBottomUI::Build(engine::Node& root)
{
    TableBottomUI& bar = root.Add<TableBottomUI>();
    // The ad banner lies below the bar, on the walnut that runs to the edge.
    const auto frame =
        ui::Stack(
            ui::MakeCanvas(root, layer::Bars).SafeArea().Padding({.bottom = platform::Ads::BannerHeight}))
            .Dock(ui::anchor::Bottom)
            .Height(barHeight)
            .BlockTouches();
    // Docked to the bottom edge but hung by its own top, so its whole height of 200 falls below
    // the bar and none of it covers the row.
    ui::Stack(frame)
        .Dock(ui::anchor::Bottom)
        .Pivot(ui::anchor::Top)
        .Height(overscan)
        .Surface({theme::walnut});
    ui::Stack(frame).Surface({theme::walnutLight, theme::walnut});
    ui::Stack(frame).Dock(ui::anchor::Top).Height(trimHeight).Surface({theme::brass, theme::brassDark});

    // The top padding equals the trim's height, which keeps the content clear of the brass line.
    const auto row = ui::Row(frame, theme::gapSmall).Padding({theme::gap, trimHeight, theme::gap, 0});
    bar.imgAvatar = view::Avatar(row, avatarSize);
    const auto who = ui::Column(row).Grow();
    bar.labelUserName = ui::Text(who, theme::strong).Ellipsis();
    bar.playerTitle = PlayerTitle::Build(who);

    bar.barTimerMulti = BarTimerMulti::Build(row, BarTimerMulti::TYPE_PLAYER::PLAYER);
    // The box itself is the turn indicator, so surface and text appear together. It stays hidden
    // until a turn is signalled outside multiplayer.
    const auto badge = ui::Stack(row).Surface(theme::filling).Padding(theme::gap, theme::gapTiny).Hidden();
    bar.turnIndicator = badge;
    bar.labelTurn =
        ui::Text(badge, theme::brassButton.text, Tr("YOUR_TURN")).FontSize(theme::caption.size).OneLine();
    bar.rightText = ui::Text(row, theme::strong)
                        .FontSize(theme::caption.size)
                        .TextColor(theme::brassLight)
                        .Centered()
                        .MaxWidth(rightTextWidth);
    // Left empty here for others to add to.
    bar.accessories = ui::Row(row, theme::gapSmall);
}
