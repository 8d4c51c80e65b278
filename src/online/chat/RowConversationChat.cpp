/*
 * Fills one row of the chat list from a friend's record and opens that conversation on a press.
 * Build lays out the row and keeps its labels and picture; Initialize writes through them, so it
 * must come second. The record is copied, because a press passes its ids, name and presence on to
 * the chat pop-up.
 */
#include "online/chat/RowConversationChat.h"

#include "economy/analytics/HandleAnalytics.h"
#include "online/SocialPieces.h"
#include "online/chat/ChatListMenu.h"
#include "online/chat/DataChat.h"
#include "online/chat/RowChat.h"
#include "online/friends/FriendPicture.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

namespace {

constexpr float presenceSize = 17;
constexpr int longestPreview = 30;

} // namespace

RowConversationChat& RowConversationChat::Build(ui::Parent list)
{
    const view::PlayerRow parts = view::AddPlayerRow(list);
    RowConversationChat& row = parts.button.Node().Add<RowConversationChat>();
    parts.button.OnClick(row, &RowConversationChat::PressButton);
    row.imgAvatar = parts.avatar;
    row.online = view::PresenceMark(parts.avatar, presenceSize);

    const view::Box headline = ui::Row(parts.details, theme::gapSmall);
    // The name moves into the headline before the date is added, so it comes first in that row.
    parts.name.Grow().Node().SetParent(headline.Node(), false);
    row.userName = parts.name;
    row.date = ui::Text(headline, theme::overline).OneLine();
    row.message = ui::Text(parts.details, theme::body).TextColor(theme::sage).Ellipsis();
    return row;
}

void RowConversationChat::Initialize(const DataFriend& data)
{
    dataFriend = data;
    GetNode().name = data.idUser;
    userName->SetText(data.username);
    ShowLastMessage(data.chatLastMessage, data.chatLastTime);
    // Has to follow ShowLastMessage, which sets this label to the empty preview and would wipe the
    // hint.
    if (data.chatLastMessage.empty()) message->SetText(Tr("NEW_CONVERSATION"));
    SetOnline(data.online == "1");
    // With Discard a picture downloaded here is not added to the shared store, though one already
    // kept there is used.
    FriendPicture::Show(data.avatar, data.idUser, imgAvatar, FriendPicture::Download::Discard);
}

void RowConversationChat::ShowLastMessage(const std::string& text, std::int64_t timeStamp)
{
    message->SetText(Util::CutOffString(text, longestPreview));
    UpdateDateTime(timeStamp);
}

void RowConversationChat::UpdateDateTime(std::int64_t timeStamp)
{
    // A time of zero or less leaves the date blank; formatted, it would read as a day around 1970.
    date->SetText(timeStamp > 0 ? RowChat::FormatDateField(timeStamp) : "");
}

void RowConversationChat::SetOnline(bool isOnline)
{
    // Kept in the record too, since PressButton hands this string to the pop-up.
    dataFriend.online = isOnline ? "1" : "0";
    view::ShowPresence(*online, isOnline);
}

void RowConversationChat::PressButton()
{
    HandleAnalytics::OpenPopUpChat("rowConversation");
    UI_Manager& manager = *Util::Get_UI_Manager();
    manager.OpenPopUpChat({DataChat::FullChannelId(dataFriend.shortChatId), dataFriend.idUser,
                           dataFriend.avatar, dataFriend.username, dataFriend.online, imgAvatar->sprite});
    manager.chatListMenu->CloseChoiceUsers();
}
