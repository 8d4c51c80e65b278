/*
 * Lays out the bar as layers in one stack: the strip above it, the walnut, the brass trim, and on
 * top the row of buttons and title. The component is added to the frame first, so that the buttons
 * can be bound to its handlers.
 */
#include "engine/ui/Kit.h"
#include "shell/widgets/NavigationBar.h"

namespace {

constexpr float barHeight = 62;
constexpr float overscan = 200; // the walnut goes on above the bar, behind any notch
constexpr float trimHeight = 2;

} // namespace

NavigationBar& NavigationBar::Build(ui::Parent page, std::string titleText)
{
    const auto frame = ui::Stack(page).Name("navigationBar").Height(barHeight).BlockTouches();
    NavigationBar& bar = frame.Node().Add<NavigationBar>();
    // Docked to the bar's top with its pivot at its own bottom, the strip extends upwards from the
    // bar's upper edge.
    ui::Stack(frame)
        .Dock(ui::anchor::Top)
        .Pivot(ui::anchor::Bottom)
        .Height(overscan)
        .Surface({theme::walnutLight});
    engine::Surface walnut = theme::bar;
    // A drop as large as the blur keeps the shadow from spreading upwards over the strip.
    walnut.shadowDrop = walnut.shadowBlur;
    ui::Stack(frame).Surface(walnut);
    ui::Stack(frame).Dock(ui::anchor::Bottom).Height(trimHeight).Surface({theme::brass, theme::brassDark});

    // The bottom padding keeps the row off the trim, leaving 60 of the bar's 62.
    const auto row = ui::Row(frame, theme::gapSmall).Padding({theme::gap, 0, theme::gap, trimHeight});
    bar.backButton = ui::IconButton(row, "btBack", "Icons/back", theme::quietButton)
                         .OnClick(bar, &NavigationBar::PressBtBack);
    bar.title = ui::Text(row, theme::title, std::move(titleText)).Grow().OneLine().Margin(theme::gapTiny, 0);
    bar.accessories = ui::Row(row, theme::gapSmall);
    bar.menuButton = ui::IconButton(row, "btMenu", "Icons/menu", theme::quietButton)
                         .OnClick(bar, &NavigationBar::PressBtMenu)
                         .Hidden();

    // The lock after each press is too short to be worth showing.
    bar.backButton->fadesWhenDisabled = bar.menuButton->fadesWhenDisabled = false;
    return bar;
}
