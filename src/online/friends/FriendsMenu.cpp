/*
 * Shows the friends and the requests in two tabs and follows presence changes while the menu is
 * enabled. A load runs from CallServiceFriends to a success or failure handler; success stores
 * both lists, and PopulateList builds the rows of one tab from them. Switching tabs redraws from
 * these stores without a new request. An open sub-menu is moved out of its row into a container
 * above the list, and goes back to the row shortly after it is closed.
 */
#include "online/friends/FriendsMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "engine/ui/Canvas.h"
#include "online/chat/ChatListMenu.h"
#include "online/friends/FriendChallenge.h"
#include "online/friends/RowFriends.h"
#include "online/friends/RowRequests.h"
#include "online/friends/UserChoice.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/NavigationBar.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"

namespace {

using Service = BrainCloudServices;

constexpr const char* idPopLoadError = "errorLoadFriends";

} // namespace

void FriendsMenu::OnEnable()
{
    animatorToggles->Play("upToggleFriends");
    GO_Notifcation->SetActive(HAS_NOTIFICATIONS);
    list->SetEmptyText(Tr("NO_FRIENDS"));
    RowFriends::OnOpenSubMenu.Add(this, &FriendsMenu::OnPressSubMenuRow);
    UI_Manager::OnRefreshFriendsList.Add(this, &FriendsMenu::CallbackRefreshFriendsList);
    Service::OnSuccessStatusFriends.Add(this, &FriendsMenu::CallbackStatusFriendOnline);
    // Silently, since OnChangedFriends would fill the list from the records of an earlier load.
    toggleFriends->SetOnSilently(true);
    containerChoiceUsers->HideUserChoice();

    // Opened before the request, because a reply inside the call would close the overlay before it
    // was up.
    OpenWaitOverlay();
    CallServiceFriends(Friends_TYPE::FRIENDS);
}

void FriendsMenu::OnDisable()
{
    ifSearchUser->SetText("");
    // These events are static and outlive the menu's turn on screen; left in place, they would go
    // on calling it while it is hidden.
    RowFriends::OnOpenSubMenu.RemoveAll(this);
    UI_Manager::OnRefreshFriendsList.RemoveAll(this);
    Service::OnSuccessStatusFriends.RemoveAll(this);
    RemoveAllElements();
}

void FriendsMenu::CallServiceFriends(Friends_TYPE activeList)
{
    Service::OnSuccessLoadFriends.Add(this, &FriendsMenu::SuccessLoadFriends);
    Service::OnFailLoadFriends.Add(this, &FriendsMenu::FailLoadFriends);
    Service::instance->FriendsEvent(JsonStringServices::FormatJsonFriends(), activeList);
}

void FriendsMenu::SuccessLoadFriends(const FriendsMap& friends, const std::vector<DataRowRequests>& requests,
                                     Friends_TYPE activeList)
{
    // Stored before the rows are built from it. It is global, and the search also looks here to
    // leave out players who are friends already.
    Globals::friendsDict = FriendsMap(friends);
    requestsList = requests;
    PopulateList(activeList);
    EndLoadFriends();
    if (const auto reminders = HandleLocalScheduledMessages::instance)
        reminders->CheckScheduledLocalMessage("remindPermissionsNotification");
}

void FriendsMenu::FailLoadFriends(int, Text)
{
    EndLoadFriends();
    // Two loads may both fail; the pop-up that is already open then serves for both.
    if (uiManager->GetMenu(idPopLoadError)) return;
    // Confirming the error also goes back, so the player does not stay on a screen whose lists did
    // not load.
    DataPopUpGeneral error =
        DataPopUpGeneral::Attention("POP_UP_ERROR_LOAD_FRIENDS", engine::Bind(this, [this] {
                                        navigationBar->PressBtBack();
                                        uiManager->ClosePopUp(idPopLoadError);
                                    }));
    error.showCloseButton = false;
    CreatePopUpGeneric(error, idPopLoadError);
}

void FriendsMenu::EndLoadFriends()
{
    Service::OnSuccessLoadFriends.Remove(this, &FriendsMenu::SuccessLoadFriends);
    Service::OnFailLoadFriends.Remove(this, &FriendsMenu::FailLoadFriends);
    CloseWaitOverlay();
}

// Two reloads may be on their way at once, so each replaces the rows.
void FriendsMenu::PopulateList(Friends_TYPE activeList)
{
    RemoveAllElements();
    if (activeList == Friends_TYPE::REQUESTS)
        SetRequests();
    else
        SetFriends();
    list->ScrollToTop();
}

void FriendsMenu::SetFriends()
{
    list->SetEmptyText(Tr("NO_FRIENDS"));
    // Taken by reference, so the action is put on the stored record itself, and Initialize
    // receives both together.
    for (auto& [id, data] : Globals::friendsDict) {
        data.AddAction(engine::Bind(this, &FriendsMenu::ChallengeFriend));
        RowFriends::Build(list->Content()).Initialize(data);
    }
}

void FriendsMenu::SetRequests()
{
    list->SetEmptyText(Tr("NO_REQUEST"));
    for (DataRowRequests& data : requestsList) {
        data.AddAction(engine::Bind(this, &FriendsMenu::AcceptFriend));
        RowRequests::Build(list->Content()).Initialize(data);
    }
}

void FriendsMenu::RemoveAllElements()
{
    list->Content()->GetNode().DestroyChildren();
    // An open sub-menu sits here and not in its row, so emptying the list alone would leave it on
    // screen. With the row forgotten as well, a pending DeferredDisableOutElement finds nothing to
    // move back.
    containerSubMenu->GetNode().DestroyChildren();
    Go_FromRowSubmenu = nullptr;
    Go_OutElement->SetActive(false);
}

void FriendsMenu::OnChangedFriends(bool isOn)
{
    if (isOn) PopulateList(Friends_TYPE::FRIENDS);
}

void FriendsMenu::OnChangedRequests(bool isOn)
{
    if (!isOn) return;
    ClearNotifications();
    PopulateList(Friends_TYPE::REQUESTS);
}

void FriendsMenu::ClearNotifications()
{
    // The flag, its saved copy and the badge change together; if the flag stayed up, OnEnable
    // would bring the badge back.
    HAS_NOTIFICATIONS = false;
    UserLocalData::SaveHasNotificationsInviteFriends("false");
    GO_Notifcation->SetActive(false);
}

// The reply closes the wait overlay, which this method does not open: its callers here do so
// first. The toggle is set silently, because its handler would fill the list again from the old
// records.
void FriendsMenu::RefreshLists(bool closeSearch, Friends_TYPE activeList)
{
    RemoveAllElements();
    // Blank until the reply, so that the emptied list does not claim there are no friends or
    // requests.
    list->SetEmptyText("");
    CallServiceFriends(activeList);
    (activeList == Friends_TYPE::REQUESTS ? toggleRequests : toggleFriends)->SetOnSilently(true);
    if (!closeSearch) return;
    CloseChoiceUsers();
    ifSearchUser->SetText("");
}

void FriendsMenu::CallbackRefreshFriendsList(Friends_TYPE changed)
{
    OpenWaitOverlay();
    // A change of requests brings up the requests only if their tab is already in front, and then
    // they count as seen. With the friends tab in front the player stays there, the search stays
    // open, and the badge tells of the news. The load brings both lists either way.
    if (changed == Friends_TYPE::REQUESTS && !toggleFriends->IsOn()) {
        ClearNotifications();
        RefreshLists(true, Friends_TYPE::REQUESTS);
    } else {
        RefreshLists(false, Friends_TYPE::FRIENDS);
    }
    GO_Notifcation->SetActive(HAS_NOTIFICATIONS);
}

void FriendsMenu::CallbackStatusFriendOnline(Text id, Text, bool online)
{
    const auto known = Globals::friendsDict.find(id);
    if (known == Globals::friendsDict.end()) return;
    // Written to the record as well as the row, so that rows built later by a tab switch show it.
    // While the requests are in front, the loop finds no friend rows.
    known->second.online = online ? "1" : "0";
    for (const Ref<RowFriends>& row : list->GetNode().GetAllInChildren<RowFriends>())
        if (row->idUser == id) row->SetStatuOnline(online);
}

void FriendsMenu::ChallengeFriend(Text toId, Text nameFoe)
{
    // Raised before sending; FriendChallenge lowers it again on a failure, a refusal or a timeout.
    User::BUSY_FOR_INVITE = true;
    challenge->Send(toId, nameFoe);
}

void FriendsMenu::PressBtChatList()
{
    if (IsTransitioning()) return;
    HandleAnalytics::PressBtChatList();
    SwapTo(*uiManager->chatListMenu);
}

// Inside the list it would be clipped, and covered by the rows below.
void FriendsMenu::OnPressSubMenuRow(ui::Box& subMenu, RowFriends& fromRow)
{
    Go_OutElement->SetActive(true);
    Go_FromRowSubmenu = fromRow;
    subMenu.GetNode().SetParent(containerSubMenu->GetNode(), false);
    // Laid out at once, because the height is read below to find the lowest place that still fits.
    subMenu.LayOutNow();

    // Window rectangles are divided by the scale to get the units of the sub-menu's size and
    // offset.
    const float scale = canvasScaler->Scale();
    const engine::Rect row = fromRow.GetNode().Get<ui::Box>()->WindowRect();
    const engine::Rect room = containerSubMenu->WindowRect();
    // With a scale of 2, a room 1000 high that starts at 100, and a row from 700 to 800, `below`
    // is 350 less the gap. A sub-menu 200 high makes `lowest` 300, so if the gap is under 50 the
    // sub-menu is lifted to 300 and ends at the room's bottom edge.
    const float below = (row.y + row.h - room.y) / scale - theme::gapSmall;
    const float lowest = room.h / scale - subMenu.Size().y;
    // The x offset runs between the two right edges, and is 0 when row and room end together. The
    // y offset is negated because `below` and `lowest` count downwards from the room's top.
    subMenu.GetNode().SetOffset({(row.x + row.w - room.x - room.w) / scale, -std::min(below, lowest)});
}

void FriendsMenu::PressBtOutElement()
{
    // Further presses during the delay are ignored, so the sub-menu is not told to close twice.
    if (!Go_FromRowSubmenu || IsInvoking(&FriendsMenu::DeferredDisableOutElement)) return;
    Go_FromRowSubmenu->CLoseSubMenu();
    Invoke(&FriendsMenu::DeferredDisableOutElement, subMenuCloseTime);
}

void FriendsMenu::DeferredDisableOutElement()
{
    // A reload during the delay destroys the sub-menu and clears the row, so both are tested. The
    // move comes before the row is forgotten, as it needs the row's node.
    if (const Ref<engine::Node> subMenu = containerSubMenu->GetNode().Child(0); subMenu && Go_FromRowSubmenu)
        subMenu->SetParent(Go_FromRowSubmenu->GetNode(), false);
    Go_FromRowSubmenu = nullptr;
    Go_OutElement->SetActive(false);
}
