// How friends are made: the search, the invitation and its acceptance.
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "engine/text/Utf8.h"
#include "online/friends/FriendInvitation.h"
#include "online/friends/FriendsMenu.h"
#include "online/friends/RowResults.h"
#include "online/friends/UserChoice.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "state/Globals.h"
#include "state/User.h"

#include <algorithm>

namespace {

using Service = BrainCloudServices;

constexpr std::size_t shortestSearch = 3;

// Gives a copy of the first match's name, which stays valid when the list is replaced, or an empty
// string for an unknown id.
template <class Record>
std::string NameIn(const std::vector<Record>& records, const std::string& id)
{
    const auto found = std::ranges::find(records, id, &Record::idUser);
    return found == records.end() ? "" : found->username;
}

} // namespace

void FriendsMenu::SearchUser()
{
    const std::string text = ifSearchUser->Text();
    if (text.empty()) return;
    // Counts characters, not bytes: "é1" takes three bytes in UTF-8 but has a length of 2, and is
    // refused.
    if (engine::Utf8::Length(text) < shortestSearch)
        return ShowAttention("ERROR_SEARCH_LIMIT", "errorSearchLimit");

    // Before the request, which fails inside the call when there is no login.
    OpenWaitOverlay();
    Service::OnSuccessSearchUsers.Add(this, &FriendsMenu::SuccessSearch);
    Service::OnFailSearchUsers.Add(this, &FriendsMenu::FailSearch);
    Service::instance->SearchUsers(text);
    // Reached even when the search has already failed inside the call, so the box is emptied in
    // that case too.
    ifSearchUser->SetText("");
}

void FriendsMenu::SuccessSearch(const std::vector<DataRowSearch>& results)
{
    // Stored first, because SetResults builds its rows from this list, and InviteFriend later
    // looks up the name in it.
    searchResponseList = results;
    EndSearch();
    OpenChoiceUsers();
}

void FriendsMenu::FailSearch(int, Text)
{
    EndSearch();
    DataPopUpGeneral error = DataPopUpGeneral::Attention("POP_UP_ERROR_SEARCH");
    error.showCloseButton = false;
    CreatePopUpGeneric(error, "errorSearch");
}

void FriendsMenu::EndSearch()
{
    Service::OnSuccessSearchUsers.RemoveAll(this);
    Service::OnFailSearchUsers.RemoveAll(this);
    CloseWaitOverlay();
}

void FriendsMenu::OpenChoiceUsers()
{
    // The toggles move only when Open returns true, but the results are set each time, since a
    // second search can come while the panel is already open.
    if (containerChoiceUsers->Open()) animatorToggles->Play("downToggleFriends");
    SetResults();
}

void FriendsMenu::CloseChoiceUsers()
{
    if (containerChoiceUsers->Close()) animatorToggles->Play("upToggleFriends");
}

void FriendsMenu::SetResults()
{
    ui::ScrollView& results = *containerChoiceUsers->contentListSearch;
    results.SetEmptyText(searchResponseList.empty() ? Tr("NO_SEARCH") : "");
    for (DataRowSearch& data : searchResponseList) {
        // The player and those who were friends at the last load get no row, so neither can be
        // invited from here.
        if (data.idUser == User::PROFILE_ID || Globals::friendsDict.count(data.idUser)) continue;
        data.AddAction(engine::Bind(this, &FriendsMenu::InviteFriend));
        RowResults::Build(results.Content()).Initialize(data);
    }
}

void FriendsMenu::InviteFriend(Text toId, bool unBlock)
{
    // A found player may have sent a request already. Accepting it makes the friendship at once,
    // where an invitation would only cross it.
    if (std::ranges::count(requestsList, toId, &DataRowRequests::idUser)) return AcceptFriend(toId);

    const std::string toName = NameIn(searchResponseList, toId);
    // Holds its own copy of the name, as a new search may replace the results before the reply
    // comes.
    const auto confirm = [this, toName] {
        CreatePopUpGeneric({Tr("REQUEST_FRIEND_SENT", {{"[%toName]", toName}}), Tr("OK"), nullptr},
                           FriendInvitation::ID_POP_CONFIRM);
        ifSearchUser->SetText("");
        CloseChoiceUsers();
    };
    // The invitation lives outside this menu, so the callback is bound to the menu and does not
    // run once that is gone. There is none for a failure, which FriendInvitation explains to the
    // player itself.
    FriendInvitation::Send({toId, toName, unBlock, engine::Bind(this, confirm), nullptr});
}

// Serves both a row of the requests tab and a search result who is among the requests. The name is
// therefore looked up in requestsList, which holds the id in both cases.
void FriendsMenu::AcceptFriend(Text toId)
{
    OpenWaitOverlay();
    Service::OnSuccessAcceptFriend.Add(this, &FriendsMenu::SuccessAcceptFriend);
    Service::OnFailAcceptFriend.Add(this, &FriendsMenu::FailAcceptFriend);
    Service::instance->AcceptFriend(
        JsonStringServices::FormatJsonAcceptFriend(toId, User::PLAYER_NAME, User::AVATAR_NAME),
        NameIn(requestsList, toId), toId);
}

// The reload's reply closes the overlay.
void FriendsMenu::SuccessAcceptFriend(Text toName, Text)
{
    EndAcceptFriend();
    CreatePopUpGeneric(
        {Tr("CONGRATULATIONS"), Tr("SUCCESS_ACCEPT_FRIEND", {{"[%toName]", toName}}), Tr("OK"), nullptr},
        "popConfirmAcceptFriend");
    // Closes the search as well, since the acceptance may have started from a search result, and
    // shows the tab where the new friend belongs.
    RefreshLists(true, Friends_TYPE::FRIENDS);
}

void FriendsMenu::FailAcceptFriend(int, Text)
{
    EndAcceptFriend();
    // No reload follows a failure, so the overlay that AcceptFriend opened has to be closed here.
    CloseWaitOverlay();
    CreatePopUpGeneric({Tr("ATTENTION"), Tr("POP_UP_ERROR_ACCEPT_FRIEND"), Tr("OK"), nullptr},
                       "popErrorAcceptFriend");
}

// Leaves the overlay to its callers, unlike EndSearch, because after a success it must stay up for
// the reload.
void FriendsMenu::EndAcceptFriend()
{
    Service::OnSuccessAcceptFriend.RemoveAll(this);
    Service::OnFailAcceptFriend.RemoveAll(this);
}
