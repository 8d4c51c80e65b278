/*
 * Builds and fills the row of a player found by a search, whose button passes that player's id to
 * the invitation action from the data.
 */
#include "online/friends/RowResults.h"

#include "online/SocialPieces.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

RowResults& RowResults::Build(ui::Parent list)
{
    RowResults& row = Add<RowResults>(list, true);
    view::RowButton(row.GetNode().Get<ui::Box>(), "btnInviteFriend", theme::brassButton, "ADD")
        .OnClick(row, &RowResults::inviaRichiesta);
    return row;
}

void RowResults::Initialize(const DataRowSearch& data)
{
    idUser = data.idUser;
    actionInviteFriend = data.actionInviteFriend;
    GetNode().name = data.username;
    // The name is set in full here, whereas friends and requests cut it to `longestName`.
    userName->SetText(data.username);
    Util::Get_UI_Manager()->SetAvatarImage(data.avatar, false, imgAvatar);
    ShowTitle(data.userTitleObject);
}
