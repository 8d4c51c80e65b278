/*
 * Builds the bar above the map and keeps its currencies up to date. Build creates the widgets and
 * stores them in the component; OnStart then subscribes to changes of the user's data and fills in
 * the numbers. OnStart uses references that Build sets after adding the component, so it must not
 * run before Build is done.
 */
#include "story/map/TopBarStoryMode.h"

#include "engine/scene/Node.h"
#include "screens/ScreenLink.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/menu/Layers.h"
#include "shell/widgets/NavigationBar.h"
#include "state/User.h"
#include "state/model/Player.h"
#include "story/StoryWorlds.h"
#include "story/UI_ManagerStory.h"

#include <fmt/format.h>

void TopBarStoryMode::Build(engine::Node& root)
{
    const auto page = ui::Column(ui::MakeCanvas(root, layer::Bars), theme::gapSmall).SafeArea();
    TopBarStoryMode& bar = root.Add<TopBarStoryMode>();
    bar.audioSource = root.Add<engine::AudioSource>();

    const auto* world = Tessavo::Game::Player::Instance.GetCurrentWorld();
    // Without a current world the title is left blank.
    NavigationBar& navigation = NavigationBar::Build(page, world ? story::LocalName(*world) : "");
    navigation.RebindBack(navigation, &NavigationBar::ExitFromStoryMode);
    navigation.ShowMenuButton(true);
    ui::Picture(navigation.accessories, story::starWon).Size(theme::iconSize);
    bar.textStars =
        ui::Text(navigation.accessories, theme::number).OneLine().Margin({0, 0, theme::gapTiny, 0});

    const auto purse = ui::Row(page, theme::gapSmall)
                           .AlignSelf(ui::Align::Center)
                           .Surface(theme::wood)
                           .Padding(theme::gapSmall, theme::gapTiny)
                           .BlockTouches();
    bar.currencies = story::Currencies::Build(purse);
    ui::IconButton(purse, "btStore", "Icons/store", theme::quietButton)
        .OnClick(bar, &TopBarStoryMode::GoToStore)
        .Node()
        .Add<ScreenLink>(&UI_Manager::GO_StoreMenu);

    bar.GO_Timer = ui::Row(page, theme::gapSmall)
                       .AlignSelf(ui::Align::Center)
                       .Surface(theme::wood)
                       .Padding(theme::gap, theme::gapTiny);
    bar.labelTimer = ui::Text(bar.GO_Timer, theme::caption, Tr("LABLE_TIMER_STORY")).OneLine();
    bar.timer = ui::Text(bar.GO_Timer, theme::strong).OneLine();
}

void TopBarStoryMode::OnStart()
{
    // The event reports only later changes, so the first balances are shown by a direct call. The
    // star count is written just once, here: 12 won of 45 reads "12/45".
    User::OnUpdateDataUser.Add(this, &TopBarStoryMode::UpdateUserData);
    UpdateUserData();
    textStars->SetText(
        fmt::format("{}/{}", UI_ManagerStory::TOT_STARS_USER, UI_ManagerStory::TOTAL_OPPONENT_WORLD));
}

void TopBarStoryMode::GoToStore()
{
    // A press during a running transition is dropped, so that the store does not open in the
    // middle of it.
    if (!UI_ManagerStory::instance->handleTransitions->transitioning) UI_ManagerStory::instance->OpenStore();
}
