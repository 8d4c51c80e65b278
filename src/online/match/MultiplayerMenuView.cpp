/*
 * Lays out the online screen from top to bottom: subtitle, picture over turning rays, two buttons
 * and a strip for the banner. It connects the buttons to the menu's methods and hands it the two
 * nodes that it works with later.
 */
#include "online/match/MultiplayerMenu.h"
#include "online/match/Spinning.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float raysSize = 560;
// At 60 frames a second this is -7.2 degrees a second, a full clockwise turn in 50 seconds.
constexpr float raysSpeed = -0.12f;
// Width over height, 1.25: a picture 320 wide becomes 256 high.
constexpr float pictureAspect = 800.f / 640;
constexpr float pictureWidth = 320;
constexpr float mainButtonHeight = 64;
constexpr float bannerHeight = 92;

} // namespace

void MultiplayerMenu::Build(engine::Node& root)
{
    auto [menu, content] =
        view::Screen<MultiplayerMenu>(root, Velmora::NameMenu::MultiplayerMenu, "MULTIPLAYER");
    ui::Text(content, theme::heading, Tr("MULTIPLAYER_SUB_TITLE")).Centered().Margin(theme::gap, theme::gap);

    const auto centre = ui::Stack(content).Grow().IgnoreTouches();
    // Created before the picture, so that it lies behind it.
    const auto rays =
        ui::Picture(centre, "Items/rays").Size(raysSize).Anchor(ui::anchor::Center).Alpha(0.35f);
    rays.Node().Add<Spinning>(raysSpeed);
    // The menu switches this node on when it is enabled and off when it starts to close.
    menu.GO_ContainerAnim = rays.Node();
    ui::Picture(centre, "Modes/multiplayer")
        .Rounded(theme::radiusLarge)
        .Surface(theme::dialog)
        .Size(pictureWidth, pictureWidth / pictureAspect)
        .Anchor(ui::anchor::Center);

    const auto buttons = ui::Column(content, theme::gap).Margin(theme::gapLarge, theme::gap);
    ui::TextButton(buttons, "btRandom", theme::primaryButton, Tr("RANDOM_CHALLENGE"), "Icons/swords")
        .Height(mainButtonHeight)
        .OnClick(menu, &MultiplayerMenu::PressButtonPlay);
    ui::TextButton(buttons, "btChallengeFriends", theme::secondaryButton, Tr("CHALLENGE_FRIENDS"),
                   "Icons/friends")
        .OnClick(menu, &MultiplayerMenu::PressBtFriends);
    menu.containerAutopromo = ui::Stack(content).Name("containerAutopromo").Height(bannerHeight);
}
