/*
 * Shows the user's conversations, latest first, with a search among friends laid over them.
 * Enabling subscribes to online status and chat notifications and fills the list from the global
 * friends; disabling empties it and unsubscribes. The row list serves lookups by user id and is
 * what gets sorted, after which the nodes are given its order. `Build` has to set the list and the
 * overlay before `OnEnable` uses them.
 */
#include "online/chat/ChatListMenu.h"

#include "backend/BrainCloudServicesGeneral.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "online/SocialPieces.h"
#include "online/chat/RowConversationChat.h"
#include "online/friends/UserChoice.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/records/DataTopNotification.h"

#include <algorithm>

namespace {

constexpr std::size_t shortestSearch = 2;

DataFriend NewConversation(const std::string& name, const std::string& id, const std::string& online,
                           const std::string& avatar)
{
    // The channel id is derived from the user's own id and the other player's, so a conversation
    // has one before anything was written in it. The last message and its time are left unset.
    return {name, id, online, avatar, Util::GetChaennelID_Chat(User::PROFILE_ID, id)};
}

} // namespace

void ChatListMenu::Build(engine::Node& root)
{
    const auto frame = view::Screen<ChatListMenu>(root, Velmora::NameMenu::ChatListMenu, "CHAT");
    ChatListMenu& menu = frame.menu;
    menu.ifSearchUser = view::SearchField(frame.content.Padding(theme::gapSmall, theme::gap),
                                          "TEXT_PLACEHOLDER_SEARCH_FRIENDS", menu,
                                          [&menu] { menu.SearchUserConversation(); });

    // The list and the overlay share one stack. The overlay is added second, so that it lies over
    // the list when open.
    const view::Box stage = ui::Stack(frame.content).Grow();
    menu.ContentList = ui::List(ui::Column(stage));
    menu.ContentList->SetEmptyText(Tr("NO_CONVERSATION_SHOW"));
    menu.containerChoiceUsers =
        UserChoice::Build(stage, "FRIENDS_FOUND", [&menu] { menu.CloseChoiceUsers(); });
    menu.containerChoiceUsers->contentListSearch->SetEmptyText(Tr("NO_SEARCH_CONVERSATIONS"));
}

void ChatListMenu::OnEnable()
{
    BrainCloudServicesGeneral::OnSuccessStatusFriends.Add(this, &ChatListMenu::CallbackStatusFriendOnline);
    UI_Manager::OnReceivePushChatMessage.Add(this, &ChatListMenu::ReceiveChatNotification);
    // A search left open at the last visit would otherwise cover the list.
    containerChoiceUsers->HideUserChoice();
    PopulateList();
}

void ChatListMenu::OnDisable()
{
    // The next enabling fills the list again from the start, so rows left here would then appear
    // twice.
    RemoveAllElements();
    BrainCloudServicesGeneral::OnSuccessStatusFriends.RemoveAll(this);
    UI_Manager::OnReceivePushChatMessage.RemoveAll(this);
}

void ChatListMenu::PopulateList()
{
    // Friends without a `shortChatId` have no conversation yet and get no row. The sort comes once
    // after the loop, which is why `AddRow` does not sort.
    for (const auto& [id, data] : Globals::friendsDict)
        if (!data.shortChatId.empty()) AddRow(data);
    SortByTimestamp();
    ContentList->ScrollToTop();
}

void ChatListMenu::CreateNewRow(const DataFriend& dataFriend)
{
    AddRow(dataFriend);
    SortByTimestamp();
}

void ChatListMenu::AddRow(const DataFriend& dataFriend)
{
    listRowsConversations.emplace_back(RowConversationChat::Build(ContentList->Content()))
        ->Initialize(dataFriend);
}

void ChatListMenu::SortByTimestamp()
{
    // Rows with equal times keep their order because the sort is stable. Last times of 10, 30 and
    // 20 become 30, 20 and 10, and their nodes get the positions 0, 1 and 2.
    std::ranges::stable_sort(listRowsConversations, std::greater(),
                             [](const Row& row) { return row->dataFriend.chatLastTime; });
    int position = 0;
    for (const Row& row : listRowsConversations) row->GetNode().SetSiblingIndex(position++);
}

ChatListMenu::Row ChatListMenu::FindRow(const std::string& idUser) const
{
    for (const Row& row : listRowsConversations)
        if (row->dataFriend.idUser == idUser) return row;
    // The empty reference means that this user has no row; callers test for it.
    return {};
}

void ChatListMenu::RemoveRow(const std::string& idUser)
{
    const Row row = FindRow(idUser);
    if (!row) return;
    // The local reference still holds the row after it has left the list, so its node can be
    // reached and destroyed.
    std::erase(listRowsConversations, row);
    row->GetNode().Destroy();
}

void ChatListMenu::RemoveAllElements()
{
    listRowsConversations.clear();
    ContentList->Content()->GetNode().DestroyChildren();
}

void ChatListMenu::SearchUserConversation()
{
    const std::string text = ifSearchUser->Text();
    if (text.empty()) return;
    // The length is counted in characters, not bytes: a single "é" takes two bytes in UTF-8 and is
    // still too short. The rejected text stays in the field for the user to extend.
    if (engine::Utf8::Length(text) < shortestSearch)
        return ShowAttention("ERROR_SEARCH_LIMIT", "errorSearchLimit");
    Search(text);
    ifSearchUser->SetText("");
}

void ChatListMenu::Search(const std::string& searchString)
{
    containerChoiceUsers->Open();
    // Both sides are put in lower case and a match may lie inside the name, so "ANN" finds
    // "Joanna".
    const std::string wanted = engine::Utf8::ToLower(searchString);
    for (const auto& [id, data] : Globals::friendsDict) {
        if (!engine::Contains(engine::Utf8::ToLower(data.username), wanted)) continue;
        // A friend with a conversation is shown from the stored record, another from a new one.
        // These rows belong to the overlay and do not enter `listRowsConversations`, so `FindRow`
        // does not see them.
        RowConversationChat::Build(containerChoiceUsers->contentListSearch->Content())
            .Initialize(data.shortChatId.empty()
                            ? NewConversation(data.username, id, data.online, data.avatar)
                            : data);
    }
}

void ChatListMenu::CloseChoiceUsers()
{
    containerChoiceUsers->Close();
}

// The record counts without a row too: a search may make one from it.
void ChatListMenu::CallbackStatusFriendOnline(const std::string& id, const std::string&, bool online)
{
    const auto known = Globals::friendsDict.find(id);
    if (known == Globals::friendsDict.end()) return;
    // The record keeps the status as text, while the row takes the flag itself.
    known->second.online = online ? "1" : "0";
    if (const Row row = FindRow(id)) row->SetOnline(online);
}

void ChatListMenu::ReceiveChatNotification(const DataTopNotification& datNotification)
{
    // Seconds become milliseconds: 5 gives 5000.
    const std::int64_t now = engine::Time::WallSeconds() * 1000;
    if (const Row row = FindRow(datNotification.fromId)) {
        // The latest message belongs at the top, so this one node is moved there without sorting
        // the others.
        row->GetNode().SetSiblingIndex(0);
        return row->ShowLastMessage(datNotification.message, now);
    }
    // A sender without a row gets one made from the notification and is shown as online. The
    // message and time are set before the row is created, because the sort reads the time.
    DataFriend sender =
        NewConversation(datNotification.fromName, datNotification.fromId, "1", datNotification.nameAvatar);
    sender.chatLastMessage = datNotification.message;
    sender.chatLastTime = now;
    CreateNewRow(sender);
}
