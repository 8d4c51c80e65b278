/*
 * Builds the home screen's tree and hands the parts that change later to HomeMenu's fields. Build
 * puts the backdrop and the rays behind a column of header, purse, modes, banner box and dock. The
 * modes come from two tables that must agree: HomeMenu::PANELS orders the ring, and modeLooks
 * gives each mode its picture and texts and sets the number of dots. Presses on the panels and the
 * dock go to HomeMenu's methods, while ModeDots follows the carousel by itself.
 */
#include "economy/social/HandleShare.h"
#include "engine/text/Utf8.h"
#include "online/profile/PlayerTitle.h"
#include "screens/ScreenLink.h"
#include "screens/ScreenPieces.h"
#include "screens/home/ArrowHome.h"
#include "screens/home/HomeMenu.h"
#include "screens/profile/ChangeAvatar.h"
#include "shell/widgets/BarCoins.h"
#include "shell/widgets/NavigationBar.h"

using view::Box;

namespace {

constexpr float headerHeight = 84;
constexpr float avatarSize = 64;
constexpr float overscan = 200; // the walnut goes on behind a notch and a home strip
constexpr float trimHeight = 2;
constexpr float cardRim = 6;
constexpr float tallestCarousel = 400;
constexpr float dockHeight = 72;
constexpr float ribbonWidth = 324, ribbonHeight = 72, ribbonTail = 56;
constexpr float ribbonOverlap = 26; // of the ribbon's height, the part below the picture
constexpr float raysSize = 760;
constexpr ui::TextStyle ribbonText{engine::Font::TitleBlack, 28, theme::ivory, theme::black.WithAlpha(0.4f)};
constexpr ui::Vec2 playSize{264, 62};

// How one mode looks in the carousel. The two keys are translated when its panel is built.
struct ModeLook {
    std::string_view mode;
    const char* picture;
    const char* titleKey;
    const char* captionKey;
};
// Each mode in PANELS needs an entry here, as AddModePanel relies on finding one. The number of
// entries must also match the length after which PANELS repeats, because it sets the number of
// dots.
constexpr std::array modeLooks{
    ModeLook{HomeMenu::MODE_MULTIPLAYER, "Modes/multiplayer", "TAB_MULTIPLAYER", "CAPTION_MULTIPLAYER"},
    ModeLook{HomeMenu::MODE_SINGLE, "Modes/single", "TAB_SINGLE", "CAPTION_SINGLE"},
    ModeLook{HomeMenu::MODE_STORY, "Modes/story", "TAB_STORYMODE", "CAPTION_STORYMODE"},
};

// clang-format off
constexpr engine::Surface cardFrame{.top = theme::brassLight, .bottom = theme::brassDark, .radius = theme::radiusLarge,
                                    .border = theme::walnut, .borderWidth = 1,
                                    .shadow = theme::black.WithAlpha(0.6f), .shadowBlur = 16, .shadowDrop = 8,
                                    .sheen = theme::ivory.WithAlpha(0.7f)};
// The face lies half a rim, 3, inside the frame, so its radius is smaller by the same 3 and the
// two curves stay parallel.
constexpr engine::Surface cardFace{.top = theme::walnutLight, .bottom = theme::walnut,
                                   .radius = theme::radiusLarge - cardRim / 2};
constexpr engine::Surface dotOff{.top = theme::ivory.WithAlpha(0.25f), .radius = theme::round};
// clang-format on

// A walnut bar at the top or the bottom edge, with a brass trim on its inner side.
Box WalnutBar(ui::Parent page, float height, ui::Vec2 edge)
{
    const bool atTop = edge == ui::anchor::Top;
    const ui::Vec2 inner = atTop ? ui::anchor::Bottom : ui::anchor::Top;
    const Box bar = ui::Stack(page).Height(height).BlockTouches();
    ui::Stack(bar).Surface(theme::bar);
    // Pivoted on its inner side, this strip starts at the bar's outer edge and runs 200 outward.
    // It takes the bar's colour at that end, so that no seam shows.
    ui::Stack(bar).Dock(edge).Pivot(inner).Height(overscan).Surface(
        {atTop ? theme::bar.top : theme::bar.bottom});
    ui::Stack(bar).Dock(inner).Height(trimHeight).Surface({theme::brass, theme::brassDark});
    return bar;
}

void AddHeader(HomeMenu& menu, ui::Parent page)
{
    const Box bar = WalnutBar(page, headerHeight, ui::anchor::Top);
    const Box row = ui::Row(bar, theme::gapSmall).Padding(theme::gap, 0);

    const auto player = ui::Pressable(row, "btPlayer").Grow().AsRow(theme::pageMargin);
    player.OnClick(menu, &HomeMenu::PressProfileButton);
    menu.userImage = view::Avatar(player, avatarSize);
    menu.userImage->GetNode().Add<ChangeAvatar>().imgAvatar = menu.userImage;
    // The badge goes into the box around the avatar, so it keeps its place on the picture.
    menu.textLevel = view::LevelBadge(menu.userImage->ParentBox(), 26);
    const Box details = ui::Column(player).Grow().Margin({0, 0, theme::gapSmall, 0});
    menu.textUsername = ui::Text(details, theme::heading).Ellipsis();
    menu.playerTitle = PlayerTitle::Build(details);
    menu.fillImage = ui::ProgressBar(details).Height(10).Margin(0, 2);

    ui::IconButton(row, "btOptions", "Icons/options", theme::quietButton)
        .OnClick(menu, &HomeMenu::PressOptionsButton);
    NavigationBar& navigation = bar.Node().Add<NavigationBar>();
    navigation.menuButton = ui::IconButton(row, "btMenu", "Icons/menu", theme::quietButton)
                                .OnClick(navigation, &NavigationBar::PressBtMenu);
    navigation.menuButton->fadesWhenDisabled = false;
    // HomeMenu::OnEnable uses this to hide the back button, so it has to be set before the screen
    // opens.
    menu.navigationBar = navigation;
}

void AddPurse(HomeMenu& menu, ui::Parent page)
{
    const Box row = ui::Row(page, theme::gapSmall).Padding({theme::gap, theme::gapTiny, theme::gap, 0});
    // Each counter is also a button to the store; UpdateUserData writes the amounts.
    const auto currency = [&](const char* name, BarCoins::TYPE_COINS type) -> BarCoins& {
        return BarCoins::Build(ui::Pressable(row, name).AsRow().OnClick(menu, &HomeMenu::PressStoreButton),
                               type);
    };
    menu.coinsBar = currency("btCoins", BarCoins::TYPE_COINS::COINS);
    menu.gemsBar = currency("btGems", BarCoins::TYPE_COINS::GEMS);
    ui::Spacer(row);
    const auto share =
        ui::TextButton(row, "btShare", theme::linkButton, Tr("TEXT_BUTTON_SHARE_HOME"), "Icons/share");
    share.MinHeight(theme::touchSize).Padding(theme::gapSmall, 0);
    // HandleShare sits on the button's own node, so the two share one lifetime.
    share.OnClick(share.Node().Add<HandleShare>(), &HandleShare::InviteAFriend);
}

// Gives the panel's title.
engine::Ref<ui::Label> AddModePanel(HomeMenu& menu, std::string_view mode)
{
    const ModeLook& look = *std::ranges::find(modeLooks, mode, &ModeLook::mode);
    const auto panel = ui::Pressable(menu.carousel, "panel" + std::string(mode));
    // The handler outlives this call, so it must not hold on to locals: menu refers to the
    // component itself, and mode views one of HomeMenu's constant strings.
    panel.Surface(cardFrame).Padding(cardRim / 2).OnClick(menu, [&menu, mode] {
        menu.PressBtslider(std::string(mode));
    });
    const Box face = ui::Column(panel).Surface(cardFace).Padding(cardRim);
    ui::Picture(face, look.picture).Grow().Cover().Rounded(theme::radius);

    // The top padding of 26 keeps the caption clear of the part of the ribbon below the picture;
    // the other 72 - 26 = 46 lie over it.
    const Box plate =
        ui::Column(face).Padding({theme::gapSmall, ribbonOverlap, theme::gapSmall, theme::gapTiny});
    ui::Text(plate, theme::body, Tr(look.captionKey)).FontSize(15).Centered().OneLine();
    const auto ribbon = ui::Picture(plate, "Items/ribbon").Size(ribbonWidth, ribbonHeight);
    ribbon.Anchor(ui::anchor::Top, {0, ribbonHeight - theme::gapTiny});
    const auto title = ui::Text(ribbon, ribbonText, Tr(look.titleKey)).Centered().OneLine();
    // The tails take 56 on each side, which leaves the title 324 - 2 * 56 = 212 of the ribbon's
    // width.
    return title.Margin({ribbonTail, 0, ribbonTail, theme::gapLarge});
}

// One dot a mode, of which the middle panel's is lit.
class ModeDots : public engine::Component {
public:
    engine::Ref<ui::Carousel> carousel;

private:
    void Update() override
    {
        for (int i = 0; i < GetNode().ChildCount(); ++i) {
            // PANELS repeats its modes after three, so the remainder tells the mode: panel 4 gives
            // 4 % 3 = 1 and lights the same dot as panel 1. Without dots the loop doesn't run, so
            // nothing is divided by zero.
            const bool lit = carousel->CenteredPanel() % GetNode().ChildCount() == i;
            GetNode().Child(i)->Get<ui::Box>()->surface = lit ? theme::filling : dotOff;
        }
    }
};

void AddModes(HomeMenu& menu, ui::Parent page)
{
    const Box modes = ui::Column(page, theme::gapSmall).Grow().Justify(ui::Justify::Center);
    view::SectionTitle(modes, "labelChooseMod", "LABEL_CHOOSE_MOD").Margin(2 * theme::gapLarge, 0);

    // The stage takes the spare height, but no more than 400; on a taller page the group stays
    // centred.
    const Box stage = ui::Stack(modes).Grow().MaxHeight(tallestCarousel).Margin(0, theme::gapTiny);
    menu.carousel = ui::Make<ui::Carousel>(stage, "carouselModes");
    menu.carousel->loops = true;
    menu.carousel->panelFraction = 0.66f;
    // The default, which SetStartingPanel can replace for a later opening.
    menu.carousel->startingPanel = HomeMenu::PANEL_SINGLE;
    for (const std::string_view mode : HomeMenu::PANELS) {
        const engine::Ref<ui::Label> title = AddModePanel(menu, mode);
        // Panels 1 and 4 are both Single. The first title goes to textSingle and the second to
        // textSingle_1, for InitLabelsLangauge to rename both; a third would overwrite the second.
        if (mode == HomeMenu::MODE_SINGLE) (menu.textSingle ? menu.textSingle_1 : menu.textSingle) = title;
    }
    view::CarouselArrows(stage, *menu.carousel);
    // Built hidden; HomeMenu shows it in OnEnable and hides it in OnDisable.
    menu.GO_CanvasArrowHome = ArrowHome::Build(stage, *menu.carousel).GetNode();

    const Box dots = ui::Row(modes, theme::gapSmall).Justify(ui::Justify::Center);
    // One dot for each mode, not for each panel: 3 for a ring of 6.
    for (std::size_t i = 0; i < modeLooks.size(); ++i) ui::Stack(dots).Size(8).Surface(dotOff);
    dots.Node().Add<ModeDots>().carousel = menu.carousel;

    const auto play = ui::TextButton(modes, "btPlay", theme::primaryButton, engine::Utf8::ToUpper(Tr("PLAY")),
                                     "Icons/play");
    play.Size(playSize.x, playSize.y).Margin(0, theme::gapTiny).OnClick(menu, &HomeMenu::PressBtPlay);
    play->surface->radius = theme::round;
    play->label->SetStyle(ribbonText);
}

void AddDock(HomeMenu& menu, ui::Parent page)
{
    const Box dock = ui::Row(WalnutBar(page, dockHeight, ui::anchor::Bottom)).MaxWidth(view::readableWidth);
    dock.Align(ui::Align::Stretch).Padding(theme::gapTiny, 0);
    // Gives back the icon, so that the friends entry can hang its badge on it.
    const auto entry = [&](const char* name, const char* icon, const char* key, void (HomeMenu::*handler)(),
                           ScreenLink::Target screen) {
        const auto button = ui::Pressable(dock, name).Grow().AsColumn(2).Justify(ui::Justify::Center);
        button.OnClick(menu, handler).Node().Add<ScreenLink>(screen);
        const auto glyph = ui::Icon(button, icon, 32, theme::brassLight);
        ui::Text(button, theme::overline, Tr(key)).TextColor(theme::ivory).Centered().OneLine();
        return glyph;
    };
    entry("btTournaments", "Icons/trophy", "TOURNAMENTS", &HomeMenu::PressLeaderboardsButton,
          &UI_Manager::GO_LeaderboardsTorneoMenu);
    const auto friends = entry("btFriends", "Icons/friends", "FRIENDS", &HomeMenu::PressFriendsButton,
                               &UI_Manager::GO_FriendsMenu);
    entry("btStore", "Icons/store", "SHOP", &HomeMenu::PressStoreButton, &UI_Manager::GO_StoreMenu);
    entry("btMiniGames", "Icons/wheel", "MINI_GAMES", &HomeMenu::PressMiniGamesButton,
          &UI_Manager::GO_MiniGamesMenu);
    entry("btProfile", "Icons/profile", "PROFILE", &HomeMenu::PressProfileButton,
          &UI_Manager::GO_ProfileMenu);

    const Box badge = ui::Stack(friends).Name("friendsBadge").Size(16).Surface(theme::badge);
    // Hidden until CallbackNotificationsRequest finds that there are notifications.
    menu.GO_NotificationsFriends = badge.Anchor(ui::anchor::TopRight, {8, 3}).Hidden().Node();
}

} // namespace

void HomeMenu::Build(engine::Node& root)
{
    auto [menu, whole] = view::BareScreen<HomeMenu>(root, Velmora::NameMenu::HomeMenu);
    view::Backdrop(whole);
    ui::Picture(whole, "Items/rays")
        .Size(raysSize)
        .Anchor(ui::anchor::Center, {0, theme::gapLarge})
        .Alpha(0.55f);
    const Box page = ui::Column(whole).SafeArea();
    AddHeader(menu, page);
    AddPurse(menu, page);
    AddModes(menu, page);
    // Left empty here: HomeMenu::OnEnable hands it to the banner manager, if there is one.
    menu.containerAutopromo =
        ui::Column(page).Name("containerAutopromo").MaxWidth(340).Padding(0, theme::gapSmall);
    AddDock(menu, page);
}
