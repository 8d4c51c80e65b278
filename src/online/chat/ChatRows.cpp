/*
 * Builds and fills the rows of three lists: messages at the table, messages of a conversation, and
 * the conversations themselves. Each static Build makes the widgets and returns the component that
 * sits on the new node, and Initialize must follow to fill them. A conversation row also keeps a
 * copy of its friend's record, from which a press opens the chat pop-up.
 */
#include "online/chat/ChatRows.h"

#include "economy/analytics/HandleAnalytics.h"
#include "engine/time/Time.h"
#include "online/SocialPieces.h"
#include "online/chat/ChatListMenu.h"
#include "online/chat/DataChat.h"
#include "online/friends/FriendPicture.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

#include <ctime>
#include <fmt/format.h>

namespace {

constexpr float messageAvatarSize = 36;
constexpr float presenceSize = 17;
constexpr int longestPreview = 30;

std::tm LocalTime(std::time_t seconds)
{
    std::tm local{};
    // Fills a struct of the caller's, unlike localtime with its shared one, so FormatDateField can
    // hold two results side by side.
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

RowChatTable& RowChatTable::Build(ui::Parent list, bool isOwn)
{
    const view::Box box = ui::Stack(list);
    const view::Bubble bubble = view::AddBubble(box, isOwn);
    RowChatTable& row = box.Node().Add<RowChatTable>();
    row.userName = bubble.name;
    row.message = bubble.message;
    return row;
}

void RowChatTable::Initialize(std::string strUserName, std::string strMessage)
{
    userName->SetText(std::move(strUserName));
    message->SetText(std::move(strMessage));
}

RowChat& RowChat::Build(ui::Parent list, bool isOwn)
{
    const view::Box box = ui::Stack(list);
    RowChat& row = box.Node().Add<RowChat>();
    // The picture is created before the bubble for the other player and after it for the user,
    // which reverses their order in the box.
    if (!isOwn) row.avatar = view::Avatar(box, messageAvatarSize);
    const view::Bubble bubble = view::AddBubble(box, isOwn);
    if (isOwn) row.avatar = view::Avatar(box, messageAvatarSize);
    row.userName = bubble.name;
    row.message = bubble.message;
    row.date = ui::Text(bubble.message->ParentBox(), bubble.footnote).RightAligned().OneLine();
    return row;
}

std::string RowChat::FormatDateField(std::int64_t timeStamp)
{
    // The record's milliseconds are cut to whole seconds, the unit of both time_t and the clock.
    const std::tm then = LocalTime(timeStamp / 1000), now = LocalTime(engine::Time::WallSeconds());
    // The day of the year alone would also match the same day of another year.
    const bool isToday = then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
    // Months count from 0 and years from 1900: 3 March 2024 has tm_mon 2 and tm_year 124, which
    // gives "3/3/24".
    return fmt::format("{:02}:{:02} - {}", then.tm_hour, then.tm_min,
                       isToday
                           ? Tr("TODAY")
                           : fmt::format("{}/{}/{:02}", then.tm_mday, then.tm_mon + 1, then.tm_year % 100));
}

void RowChat::Initialize(std::string name, std::string text, std::int64_t timeStamp, engine::Sprite sprAvatar)
{
    userName->SetText(std::move(name));
    message->SetText(std::move(text));
    date->SetText(FormatDateField(timeStamp));
    avatar->sprite = std::move(sprAvatar);
}

RowConversationChat& RowConversationChat::Build(ui::Parent list)
{
    const view::PlayerRow parts = view::AddPlayerRow(list);
    RowConversationChat& row = parts.button.Node().Add<RowConversationChat>();
    parts.button.OnClick(row, &RowConversationChat::PressButton);
    row.imgAvatar = parts.avatar;
    row.online = view::PresenceMark(parts.avatar, presenceSize);

    const view::Box headline = ui::Row(parts.details, theme::gapSmall);
    // The name label comes ready-made from AddPlayerRow and is moved into the headline before the
    // date is added, so that the two share a line.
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
    // Must come after ShowLastMessage, which would otherwise overwrite the placeholder with the
    // empty text.
    if (data.chatLastMessage.empty()) message->SetText(Tr("NEW_CONVERSATION"));
    SetOnline(data.online == "1");
    FriendPicture::Show(data.avatar, data.idUser, imgAvatar, FriendPicture::Download::Discard);
}

void RowConversationChat::ShowLastMessage(const std::string& text, std::int64_t timeStamp)
{
    message->SetText(Util::CutOffString(text, longestPreview));
    UpdateDateTime(timeStamp);
}

void RowConversationChat::UpdateDateTime(std::int64_t timeStamp)
{
    // A time of 0 stands for no message yet and would otherwise show as a date in 1970.
    date->SetText(timeStamp > 0 ? RowChat::FormatDateField(timeStamp) : "");
}

void RowConversationChat::SetOnline(bool isOnline)
{
    // The copy is updated along with the mark, because PressButton hands its presence on to the
    // pop-up.
    dataFriend.online = isOnline ? "1" : "0";
    view::ShowPresence(*online, isOnline);
}

void RowConversationChat::PressButton()
{
    HandleAnalytics::OpenPopUpChat("rowConversation");
    UI_Manager& manager = *Util::Get_UI_Manager();
    // The picture already on the row goes along, so the pop-up needs to load one only if this
    // sprite is unset.
    manager.OpenPopUpChat({DataChat::FullChannelId(dataFriend.shortChatId), dataFriend.idUser,
                           dataFriend.avatar, dataFriend.username, dataFriend.online, imgAvatar->sprite});
    manager.chatListMenu->CloseChoiceUsers();
}
