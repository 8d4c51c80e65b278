/*
 * Assembles the friends screen's node tree and wires its controls to `FriendsMenu`. The tabs and
 * the list share one column, and the panel of search results is added to the same stack after that
 * column, so it can lie over it. The sheet for presses outside a sub-menu and the container for
 * sub-menus hang directly on the canvas group. A match found by the challenge component takes the
 * user to the table.
 */
#include "online/SocialPieces.h"
#include "online/friends/FriendChallenge.h"
#include "online/friends/FriendsMenu.h"
#include "online/friends/UserChoice.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/NavigationBar.h"

namespace {

constexpr float badgeSize = 16;
constexpr engine::Tween togglesMotion{.duration = 0.25f};

} // namespace

void FriendsMenu::Build(engine::Node& root)
{
    const auto frame = view::Screen<FriendsMenu>(root, Velmora::NameMenu::FriendsMenu, "TITLE_FRIENDS");
    FriendsMenu& menu = frame.menu;
    ui::TextButton(menu.navigationBar->accessories, "btChatList", theme::quietButton, Tr("CHAT"),
                   "Icons/chat")
        .MinHeight(theme::touchSize)
        .OnClick(menu, &FriendsMenu::PressBtChatList);
    // `menu` refers to the component and not to a local object, so the callbacks that capture it
    // by reference stay valid after this function returns.
    menu.ifSearchUser = view::SearchField(frame.content.Padding(theme::gapSmall, theme::gap),
                                          "TEXT_PLACEHOLDER_SEARCH", menu, [&menu] { menu.SearchUser(); });

    const view::Box stage = ui::Stack(frame.content).Grow();
    const view::Box lists = ui::Column(stage, theme::gapTiny);
    const view::Box tabs = ui::TabBar(lists).Margin(theme::gapSmall, 0);
    menu.toggleFriends = ui::Tab(tabs, "toggleFriends", Tr("TOGGLE_FRIENDS"));
    menu.toggleRequests = ui::Tab(tabs, "toggleRequests", Tr("TOGGLE_REQUESTS"));
    menu.toggleFriends->OnValueChanged.Add(&menu, &FriendsMenu::OnChangedFriends);
    menu.toggleRequests->OnValueChanged.Add(&menu, &FriendsMenu::OnChangedRequests);
    // The badge is a child of the Requests tab and therefore moves and fades with it.
    menu.GO_Notifcation = ui::Stack(menu.toggleRequests)
                              .Size(badgeSize)
                              .Anchor(ui::anchor::Right, {-theme::gap, 0})
                              .Surface(theme::badge);
    menu.list = ui::List(lists);

    menu.animatorToggles = lists.Node().Add<engine::Animator>();
    // Both tweens drive the alpha of the whole column, tabs included: a quarter of the way
    // through, "up" gives 0.25 and "down" 0.75. They copy the `lists` handle, because they run
    // long after this function has ended.
    menu.animatorToggles->Define("upToggleFriends", {togglesMotion, [lists](float t) { lists->alpha = t; }});
    menu.animatorToggles->Define("downToggleFriends",
                                 {togglesMotion, [lists](float t) { lists->alpha = 1 - t; }});
    menu.containerChoiceUsers =
        UserChoice::Build(stage, "PLAYERS_FOUND", [&menu] { menu.CloseChoiceUsers(); });

    menu.Go_OutElement =
        ui::Pressable(menu.canvasGroup, "outElement").Hidden().OnClick(menu, &FriendsMenu::PressBtOutElement);
    // The outer stack takes the safe area and the padding, so whatever is placed in the stored
    // inner one starts inside both.
    menu.containerSubMenu = ui::Stack(ui::Stack(menu.canvasGroup).SafeArea().Padding(theme::gap));

    menu.challenge = menu.GetNode().Add<FriendChallenge>();
    menu.challenge->OnMatched.Add(&menu, [&menu] { menu.uiManager->GoTable(); });
}
