/*
 * Build attaches the component to the new box and hands it the bubble's two labels, so it has to
 * come before Initialize, which writes through them.
 */
#include "online/chat/RowChatTable.h"

#include "online/SocialPieces.h"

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
