/*
 * Lays out the pop-up for another player's profile and wires its events, while the filling happens
 * elsewhere in the class. Build makes the card and a hidden column in it, then adds the header,
 * the statistics tabs and the action buttons from top to bottom. What later has to change is kept
 * in the members as a reference. The challenge component goes on the pop-up's own node and reports
 * back through two events, one that closes the pop-up and one that leads to the table.
 */
#include "online/SocialPieces.h"
#include "online/friends/FriendChallenge.h"
#include "online/profile/PlayerTitle.h"
#include "online/profile/PopUpPlayerProfile.h"
#include "platform/ads/Ads.h"
#include "screens/ScreenPieces.h"
#include "screens/profile/PlayerPanelStats.h"
#include "screens/profile/ProfileTabs.h"
#include "shell/LangTranslate.h"

namespace {

constexpr float contentHeight = 604, leastContentHeight = 340;
constexpr float avatarSize = 92, levelSize = 30, presenceSize = 22;
constexpr float currencySize = 24;
constexpr float tableDelay = 0.2f;

} // namespace

void PopUpPlayerProfile::Build(engine::Node& root)
{
    // The card is tall and opens over the table too, where the banner stays at the foot of the window.
    const auto card = view::Dialog<PopUpPlayerProfile>(root, {}, platform::Ads::BannerHeight);
    PopUpPlayerProfile& popUp = card.menu;
    // The frame has its size before the profile arrives.
    const view::Box room = ui::Stack(card.content.Padding(theme::gapSmall, theme::gap));
    // The height sits on the outer box: 604 by preference, and down to 340 where the window is
    // short.
    const view::Box content =
        ui::Column(room.Height(contentHeight).Shrink(leastContentHeight), theme::gapSmall);
    // Hiding this inner column leaves the sized box around it alone, so the card doesn't collapse
    // while it waits.
    popUp.GO_Content = content.Hidden();

    popUp.AddHeader(content);
    ProfileTabs& tabs = ProfileTabs::Build(ui::Column(content).Grow());
    popUp.tabs = tabs;
    popUp.panelProfileStats = PlayerPanelStats::Build(tabs.containerPanelStats->Content());
    // The new value is ignored, so a toggle that goes off refreshes the numbers just as one that
    // comes on does. ShowStatistics must therefore bear being called twice for one change of tab.
    for (const Ref<ui::Toggle>& toggle : {tabs.toggleSingle, tabs.toggleMulti, tabs.toggleStory})
        toggle->OnValueChanged.Add(&popUp, [&popUp](bool) { popUp.ShowStatistics(); });
    popUp.AddActions(content);

    popUp.challenge = popUp.GetNode().Add<FriendChallenge>();
    popUp.challenge->OnRefused.Add(&popUp, &PopUp::ClosePopUp);
    // The move to the table waits 0.2 seconds after the match is made.
    popUp.challenge->OnMatched.Add(
        &popUp, [&popUp] { popUp.Invoke(&PopUpPlayerProfile::GoToSceneTable, tableDelay); });
}

void PopUpPlayerProfile::AddHeader(const Ref<ui::Box>& content)
{
    const view::Box row = ui::Row(content, theme::gap).Padding({theme::gapSmall, 0, theme::gapLarge, 0});
    imgAvatar = view::Avatar(row, avatarSize);
    level = view::LevelBadge(imgAvatar->ParentBox(), levelSize);
    imgStatusOnline = view::PresenceMark(imgAvatar, presenceSize).Anchor(ui::anchor::TopRight);

    const view::Box details = ui::Column(row, theme::gapTiny).Grow();
    textUserName = ui::Text(details, theme::title).Ellipsis();
    playerTitle = PlayerTitle::Build(details);
    const view::Box purse = ui::Row(details, theme::gapTiny);
    ui::Picture(purse, "Items/coin").Size(currencySize);
    coins = ui::Text(purse, theme::strong).OneLine().Margin({0, 0, theme::gapSmall, 0});
    ui::Picture(purse, "Items/gem").Size(currencySize);
    gems = ui::Text(purse, theme::strong).OneLine();

    // The label grows and takes the spare width, which pushes the tournament's value to the far
    // end of the row.
    const view::Box standing =
        ui::Row(content, theme::gapSmall).Surface(theme::well).Margin(theme::gapSmall, 0);
    ui::Text(standing.Padding(theme::gap, theme::gapTiny), theme::overline, Tr("CURRENT_TOURNAMENT"))
        .Grow()
        .OneLine();
    currentTorneo = ui::Text(standing, theme::number).OneLine();
}

void PopUpPlayerProfile::AddActions(const Ref<ui::Box>& content)
{
    const view::Box actions = ui::Column(content).Margin(theme::gapSmall, 0);
    btRequestFriend = ui::TextButton(actions, "btRequestFriend", theme::primaryButton, Tr("REQUEST_FRIEND"),
                                     "Icons/add_friend")
                          .OnClick(*this, &PopUpPlayerProfile::PressButtonInviteFriend);

    // Chat and challenge share this row so that both can be shown or hidden in one step. The
    // invitation button stays outside it, since it is meant for players who aren't friends yet.
    GO_Panel_BtChallenge = ui::Row(actions, theme::gapSmall);
    btChat = ui::TextButton(GO_Panel_BtChallenge, "btChat", theme::secondaryButton, Tr("SEND_MESSAGE"),
                            "Icons/chat")
                 .Grow()
                 .OnClick(*this, &PopUpPlayerProfile::PressButtonChat);
    btChallenge = ui::TextButton(GO_Panel_BtChallenge, "btChallenge", theme::primaryButton, Tr("PLAY_SCOPA"),
                                 "Icons/cards")
                      .Grow()
                      .OnClick(*this, &PopUpPlayerProfile::PressButtonChallenge);
}
