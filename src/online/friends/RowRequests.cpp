/*
 * Builds and fills the row of a received friend request, whose button passes the sender's id to
 * the action that came with the data.
 */
#include "online/friends/RowRequests.h"

#include "online/SocialPieces.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

RowRequests& RowRequests::Build(ui::Parent list)
{
    // Without a title, `playerTitle` stays null, so `ShowTitle` must not be called for this row.
    RowRequests& row = Add<RowRequests>(list, false);
    view::RowButton(row.GetNode().Get<ui::Box>(), "btnAcceptFriend", theme::primaryButton, "ACCEPT")
        .OnClick(row, &RowRequests::AcceptFriend);
    return row;
}

void RowRequests::Initialize(const DataRowRequests& data)
{
    idUser = data.idUser;
    // Has to be set before the button is pressed, because calling an empty `std::function` throws.
    actionAcceptFriend = data.actionAcceptFriend;
    GetNode().name = data.username;
    userName->SetText(Util::CutOffString(data.username, longestName));
    Util::Get_UI_Manager()->SetAvatarImage(data.avatar, false, imgAvatar);
}
