/*
 * Builds a friend's row and carries out its actions: playing, chatting, showing the profile,
 * removing and blocking. `Build` makes the widgets, and `Initialize` must follow, since the
 * handlers read the record that it stores. The sub-menu's actions go through the friends screen,
 * which closes the sub-menu and shows errors. Removing and blocking share `AwaitParting`, which
 * handles the backend's reply on the screen's behalf.
 */
#include "online/friends/RowFriends.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "online/SocialPieces.h"
#include "online/chat/DataChat.h"
#include "online/friends/FriendPicture.h"
#include "online/friends/FriendsMenu.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/User.h"

namespace {

constexpr float presenceSize = 17;
constexpr float subMenuWidth = 232;

// Looked up at each use instead of being stored in the row. The friends screen must exist, as the
// pointer is dereferenced unchecked.
FriendsMenu& Screen()
{
    return *Util::Get_UI_Manager()->friendsMenu;
}

} // namespace

RowFriends& RowFriends::Build(ui::Parent list)
{
    RowFriends& row = Add<RowFriends>(list, true);
    const auto box = row.GetNode().Get<ui::Box>();
    row.imgOnline = view::PresenceMark(row.imgAvatar, presenceSize);
    row.btnPlayFriend = view::RowButton(box, "btnPlayFriend", theme::primaryButton, "PLAY")
                            .OnClick(row, &RowFriends::ChallengeFriend);
    ui::IconButton(box, "btSubMenu", "Icons/more", theme::quietButton)
        .OnClick(row, &RowFriends::PressBtSubMenu);
    // Has to happen before `Initialize`, which reaches `btPlay` through `SetStatuOnline`.
    row.AddSubMenu(box);
    return row;
}

void RowFriends::AddSubMenu(ui::Parent row)
{
    const auto menu = ui::Panel(row, theme::dialog).Width(subMenuWidth).Padding(theme::gapSmall).Gap(0);
    Go_SubMenu = menu.Anchor(ui::anchor::TopRight).BlockTouches().Hidden();
    // Makes one entry of the sub-menu. Only the Play entry is kept by the caller, because its
    // state follows the friend's presence.
    const auto item = [&](const char* name, const char* key, const char* icon, void (RowFriends::*press)()) {
        return ui::TextButton(menu, name, {{}, theme::strong}, Tr(key), icon)
            .Justify(ui::Justify::Start)
            .Gap(theme::gap)
            .MinHeight(theme::touchSize)
            .OnClick(*this, press);
    };
    btPlay = item("btPlay", "PLAY", "Icons/cards", &RowFriends::PressBtPlay);
    item("btChat", "SEND_MESSAGE", "Icons/chat", &RowFriends::PressButtonChat);
    item("btInfo", "DETAILS", "Icons/profile", &RowFriends::PressBtInfo);
    ui::Divider(menu).Margin(theme::gap, theme::gapTiny);
    item("btBlock", "BLOCK", "Icons/block", &RowFriends::PressBtBlock);
    item("btRemove", "REMOVE", "Icons/remove_friend", &RowFriends::PressBtRemoveFriend);

    animator = GetNode().Add<engine::Animator>();
    // The row's animator runs this fade on a separate box, so each step checks that the box still
    // exists.
    animator->Define("closeSubMenuRowFriend", {{.duration = FriendsMenu::subMenuCloseTime}, [menu](float t) {
                                                   if (menu) menu->alpha = 1 - t;
                                               }});
}

void RowFriends::Initialize(const DataFriend& data)
{
    // The whole record is copied, because later presses need its name, avatar and challenge
    // action.
    dataFriend = data;
    idUser = data.idUser;
    GetNode().name = data.username;
    userName->SetText(Util::CutOffString(data.username, longestName));
    SetStatuOnline(data.online == "1");
    FriendPicture::Show(data.avatar, idUser, imgAvatar, FriendPicture::Download::Keep);
    ShowTitle(data.userTitleObject);
}

// Keeps the stored record, the presence mark and both play buttons in step. For `false` the record
// gets "0" and neither button can be pressed. The chat is opened with the stored text, so it gets
// the latest state too.
void RowFriends::SetStatuOnline(bool online)
{
    dataFriend.online = online ? "1" : "0";
    view::ShowPresence(*imgOnline, online);
    btnPlayFriend->interactable = btPlay->interactable = online;
}

void RowFriends::PressBtSubMenu()
{
    animator->Stop();
    // A finished closing fade leaves the alpha at 0, and without this line the sub-menu would be
    // active but invisible.
    Go_SubMenu->alpha = 1;
    Go_SubMenu->SetActive(true);
    OnOpenSubMenu.Raise(*Go_SubMenu, *this);
}

void RowFriends::CLoseSubMenu()
{
    animator->Play("closeSubMenuRowFriend");
    // The delay equals the length of the fade, so the box stays active until it has become
    // transparent.
    After(FriendsMenu::subMenuCloseTime, [this] { Go_SubMenu->SetActive(false); });
}

void RowFriends::PressBtPlay()
{
    // The same handler as for a press outside the sub-menu. The row's own play button skips it and
    // calls `ChallengeFriend` directly.
    Screen().PressBtOutElement();
    ChallengeFriend();
}

void RowFriends::ChallengeFriend()
{
    dataFriend.actionChallengeFriend(idUser, dataFriend.username);
}

void RowFriends::PressBtInfo()
{
    Screen().PressBtOutElement();
    OpenPopUpPlayerProfile();
}

void RowFriends::PressButtonChat()
{
    HandleAnalytics::OpenPopUpChat("subMenuRow");
    Screen().PressBtOutElement();
    // The channel id is derived from both profile ids. The picture that the row shows now is
    // handed over along with the avatar's name.
    Util::Get_UI_Manager()->OpenPopUpChat(
        {DataChat::FullChannelId(Util::GetChaennelID_Chat(User::PROFILE_ID, idUser)), idUser,
         dataFriend.avatar, dataFriend.username, dataFriend.online, imgAvatar->sprite});
}

void RowFriends::PressBtRemoveFriend()
{
    // The listener is attached before the request goes out, so that even an immediate reply finds
    // it.
    AwaitParting(BrainCloudServices::OnRemoveFriend, "POP_UP_ERROR_REMOVE_FRIEND");
    BrainCloudServices::instance->RemoveFriendEvent(JsonStringServices::FormatJsonRemoveFriend(idUser));
}

void RowFriends::PressBtBlock()
{
    AwaitParting(BrainCloudServices::OnBlockFriend, "POP_UP_ERROR_BLOCK_FRIEND");
    BrainCloudServices::instance->BlockFriendEvent(JsonStringServices::FormatJsonBlockUser(idUser));
}

// The screen listens, because a refresh may take this row away before the reply.
void RowFriends::AwaitParting(engine::Event<bool>& reply, const char* errorKey)
{
    Screen().uiManager->OpenWaitOverlay();
    // The error text is made now, while the row and its friend's name are certain to exist.
    // `reply` is captured by reference, so it must be an event that outlives the request, as the
    // two static ones passed here do.
    reply.Add(&Screen(), [&reply, error = Tr(errorKey, {{"[%nameUser]", dataFriend.username}})](bool done) {
        FriendsMenu& screen = Screen();
        // Makes the listener serve one reply only; otherwise the next removal or block would run
        // it again.
        reply.RemoveAll(&screen);
        screen.PressBtOutElement();
        // Success returns with the wait overlay still open and a refresh started. Only a failure
        // closes the overlay here.
        if (done) return screen.RefreshLists(false, Friends_TYPE::FRIENDS);
        screen.CreatePopUpGeneric({Tr("ATTENTION"), error, Tr("CLOSE"), nullptr}, "errorRemoveFriends");
        screen.uiManager->ClosePopUpLoading();
    });
}
