/*
 * Builds one message row of a conversation and fills it with name, text, time and picture. Build
 * has to come first, as Initialize writes to the widgets it creates.
 */
#include "online/chat/RowChat.h"

#include "engine/time/Time.h"
#include "online/SocialPieces.h"
#include "shell/LangTranslate.h"

#include <ctime>
#include <fmt/format.h>

namespace {

constexpr float messageAvatarSize = 36;

std::tm LocalTime(std::time_t seconds)
{
    std::tm local{};
    // The result goes into the local struct, so a second call does not overwrite the first one's.
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

RowChat& RowChat::Build(ui::Parent list, bool isOwn)
{
    const view::Box box = ui::Stack(list);
    RowChat& row = box.Node().Add<RowChat>();
    // The peer's picture is added ahead of the bubble, the user's own after it.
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
    const std::tm then = LocalTime(timeStamp / 1000), now = LocalTime(engine::Time::WallSeconds());
    // Both parts are needed: day 62 of one year is not day 62 of the next.
    const bool isToday = then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
    // Hours and minutes are padded to two digits, as is the year: 2005 gives 105 % 100, shown as
    // "05".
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
