/*
 * Builds the login screen from top to bottom: logo, the two mode preferences, the play button and
 * the Facebook button. AddPreference makes each toggle and joins it to the group on their row,
 * while Build keeps the references that the menu's handlers use later.
 */
#include "screens/ScreenPieces.h"
#include "screens/home/LoginMenu.h"

using view::Box;

namespace {

constexpr float pictureHeight = 130;
constexpr float unchosenAlpha = 0.65f;

// The row must already carry a ToggleGroup, because the new toggle is added to it at the end.
ui::Piece<ui::Toggle> AddPreference(ui::Parent row, const char* name, const char* picture, const char* key)
{
    const auto toggle =
        ui::Make<ui::Toggle>(row, name).Grow().AsColumn(theme::gapSmall).Padding(theme::gapSmall);
    const auto image = ui::Picture(toggle, picture).Height(pictureHeight).Cover().Rounded(theme::radiusSmall);
    toggle->label = ui::Text(toggle, theme::heading, Tr(key)).Centered().OneLine();
    const Box mark = view::ChosenMark(toggle, 32, theme::pageMargin);
    // The pieces are captured by value, since the look is applied again after this function has
    // returned. The unchosen side gets a plain surface, a picture at 0.65 alpha and no mark.
    toggle->SetLook([toggle, image, mark](bool on) {
        toggle.Surface(on ? theme::highlight : theme::well);
        image.Alpha(on ? 1 : unchosenAlpha);
        mark->SetActive(on);
    });
    row->GetNode().Get<ui::ToggleGroup>()->Add(*toggle);
    return toggle;
}

} // namespace

void LoginMenu::Build(engine::Node& root)
{
    auto [menu, whole] = view::BareScreen<LoginMenu>(root, Velmora::NameMenu::LoginMenu);
    const Box page = view::Page(whole).Gap(theme::pageMargin).Padding(theme::gapLarge, 2 * theme::gapLarge);
    menu.rectLogo = ui::Picture(page, view::logo).Grow();

    ui::Text(page, theme::title, Tr("MOD_PREF")).Name("labelChooseMod").Centered().OneLine();
    const Box preferences = ui::Row(page, theme::pageMargin);
    preferences.Node().Add<ui::ToggleGroup>();
    menu.toggleSingle = AddPreference(preferences, "toggleSingle", "Modes/single", "SINGLE_PLAYER");
    menu.toggleMulti = AddPreference(preferences, "toggleMulti", "Modes/multiplayer", "ONLINE");

    ui::TextButton(page, "btPlay", theme::primaryButton, Tr("PLAY"), "Icons/play")
        .Height(60)
        .OnClick(menu, &LoginMenu::PressBtPlay);
    menu.goBtFacebook =
        ui::TextButton(page, "btFacebook", theme::quietButton, Tr("CONNECT_WITH_FACEBOOK"), "Icons/social")
            .OnClick(menu, &LoginMenu::PressBtFacebook)
            .Node();

    menu.isOpenMenu = true;
    // Enabling comes last because OnEnable uses both toggles, which must exist by then.
    menu.SetEnabled(true);
}
