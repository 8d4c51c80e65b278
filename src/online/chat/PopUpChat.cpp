/*
 * Shows one conversation outside a match and keeps the other views of it up to date.
 * HandleDataRuntime copies the payload and fills the header, then PopulateList makes the rows, at
 * once or when the peer's picture has arrived. A submitted text is sent and shown without waiting,
 * and OnReceiveChatMessage later stores its echo in dataChat. Live messages and presence changes
 * are also passed on to the chat list or the shared friend records.
 */
#include "online/chat/PopUpChat.h"

#include "backend/JsonStringServices.h"
#include "economy/ads/HandleAds.h"
#include "engine/time/Time.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/SocialPieces.h"
#include "online/chat/ChatListMenu.h"
#include "online/chat/RowChat.h"
#include "online/chat/RowConversationChat.h"
#include "online/friends/FriendPicture.h"
#include "online/friends/FriendsMenu.h"
#include "online/profile/PopUpPlayerProfile.h"
#include "platform/ads/Ads.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"

namespace {

using Online = BrainCloudServicesMulti;

constexpr float narrowScreenSlope = 0.33f;
constexpr int profileSortOrder = 5;
constexpr int toastRise = 40;
constexpr float toastSeconds = 1;
constexpr float avatarSize = 48, presenceSize = 16;
constexpr float widestPage = 520;
// Padding at the bottom of the page, which keeps the message field above the banner that OnEnable
// asks for.
constexpr float bannerRoom = platform::Ads::BannerHeight + theme::gapSmall;

// Null for a player who is no friend.
DataFriend* FindFriend(const std::string& id)
{
    // The pointer leads into the shared dictionary itself, so what callers write through it
    // changes the record that other screens read.
    const auto found = Globals::friendsDict.find(id);
    return found == Globals::friendsDict.end() ? nullptr : &found->second;
}

} // namespace

void PopUpChat::Build(engine::Node& root)
{
    const auto frame = view::BarePopUp<PopUpChat>(root, {.closedOffset = {60, 0}});
    PopUpChat& chat = frame.menu;
    view::Backdrop(frame.content);
    const view::Box page = ui::Column(frame.content).SafeArea();
    chat.AddHeader(page);

    const view::Box body = ui::Column(page, theme::gapTiny).Grow().MaxWidth(widestPage);
    chat.scrollView = ui::List(body.Padding({theme::gapTiny, 0, theme::gapTiny, bannerRoom}));
    chat.scrollView->SetEmptyText(Tr("NEW_CONVERSATION"));
    chat.ifMessage = view::MessageField(ui::Column(body).Padding(theme::gapSmall, theme::gapTiny), chat,
                                        [&chat] { chat.OnSubmit(); });
}

// Creates the picture, the labels and the presence mark that HandleDataRuntime fills, so it has to
// run as part of Build.
void PopUpChat::AddHeader(const engine::Ref<ui::Box>& page)
{
    const view::Box bar =
        ui::Row(page, theme::gapSmall).Surface(theme::bar).Padding(theme::gap, theme::gapSmall);
    ui::IconButton(bar, "btClose", "Icons/back", theme::quietButton).OnClick(*this, &PopUp::ClosePopUp);

    const auto peer =
        ui::Pressable(bar, "btAvatar").AsRow(theme::gap).Grow().OnClick(*this, &PopUpChat::PressBtAvatar);
    avatar = view::Avatar(peer, avatarSize);
    imgOnline = view::PresenceMark(avatar, presenceSize);
    const view::Box who = ui::Column(peer).Grow();
    userName = ui::Text(who, theme::heading).Ellipsis();
    statusOnlineText = ui::Text(who, theme::caption);

    ui::IconButton(bar, "btDeleteChat", "Icons/trash", theme::quietButton)
        .OnClick(*this, &PopUpChat::PressBtDeleteChat);
    ui::Stack(page).Height(2).Surface({theme::brass, theme::brassDark});
}

void PopUpChat::CorrectionCanvasScaler()
{
    MatchNarrowScreen(narrowScreenSlope);
}

void PopUpChat::OnEnable()
{
    Online::OnSuccessStatusFriends.Add(this, &PopUpChat::CallbackStatusFriendOnline);
    Online::OnReceiveChatMessage.Add(this, &PopUpChat::OnReceiveChatMessage);
    HandleAds::SHOW_BANNER = true;
}

void PopUpChat::OnDestroy()
{
    HandleAds::SHOW_BANNER = false;
}

void PopUpChat::HandleDataRuntime()
{
    const DataChat* payload = Payload<DataChat>();
    // Without a payload there is no peer to talk to, and the pop-up closes before anything below
    // uses one.
    if (!payload) return ClosePopUp();
    uiManager->referencePopUpChat = this;
    dataChat = *payload;
    idUser = dataChat.idPlayer;
    // Worked out from the two player ids and not from the payload's channel id, so it is there
    // even for a conversation that has no channel yet.
    shortIdChat = Util::GetChaennelID_Chat(User::PROFILE_ID, idUser);
    userName->SetText(dataChat.namePlayer);

    // The peer's rows copy their picture from the header when they are made. That is why
    // PopulateList runs only once the header has one, which may be after a download.
    if (dataChat.spriteAvatar) {
        avatar->sprite = dataChat.spriteAvatar;
        PopulateList();
    } else {
        FriendPicture::Show(dataChat.nameAvatar, idUser, avatar, FriendPicture::Download::Discard,
                            [this] { PopulateList(); });
    }
    // A friend's shared record wins over the payload's presence, which is a copy from when the
    // payload was made.
    const DataFriend* known = FindFriend(idUser);
    ShowPresence((known ? known->online : dataChat.online) == "1");
}

// Messages may have come while the peer's picture was downloaded.
void PopUpChat::PopulateList()
{
    // A message that came during the download has a row already and is in dataChat too. Without
    // clearing the list first, it would appear twice.
    scrollView->Content()->GetNode().DestroyChildren();
    for (const DataChatMessage& message : dataChat.listMessages) CreateRow(message);
    Refresh();
}

void PopUpChat::CreateRow(const DataChatMessage& dataChatMessage)
{
    const bool isOwn = dataChatMessage.idPlayer == User::PROFILE_ID;
    RowChat::Build(scrollView->Content(), isOwn)
        .Initialize(dataChatMessage.namePlayer, dataChatMessage.message, dataChatMessage.timestamp,
                    isOwn ? User::AVATAR : avatar->sprite);
}

void PopUpChat::CreateMyRow(const std::string& message)
{
    // The row gets the device's clock, turned from seconds into the milliseconds that RowChat
    // expects. The message is not added to dataChat here; its echo does that.
    RowChat::Build(scrollView->Content(), true)
        .Initialize(User::ShownName(), message, engine::Time::WallSeconds() * 1000, User::AVATAR);
    ifMessage->SetText("");
}

void PopUpChat::Refresh()
{
    scrollView->ScrollToBottom();
}

void PopUpChat::OnSubmit()
{
    const std::string text = ifMessage->Text();
    SendMessageChat(text);
    CreateMyRow(text);
    Refresh();
}

void PopUpChat::SendMessageChat(const std::string& message)
{
    Online::instance->SendChatMessage(JsonStringServices::FormatChatSendMessage(
        shortIdChat, message, /*isFirst=*/false, /*isGame=*/false, /*isFriend=*/true, idUser,
        User::AVATAR_NAME, "", User::lastSocialAction));
}

void PopUpChat::OnReceiveChatMessage(const DataChatMessage& dataMessage)
{
    // The peer's messages are recognised by sender alone, while an echo must also match the
    // channel, since the user is the sender in every conversation.
    const bool isPeers = dataMessage.idPlayer == idUser;
    // A late echo may belong to the conversation that was open before this one.
    const bool isEcho = dataMessage.idPlayer == User::PROFILE_ID &&
                        dataMessage.channelId == DataChat::FullChannelId(shortIdChat);
    if (!isPeers && !isEcho) return;
    dataChat.AddMessage(dataMessage);
    // An echo gets no row, because OnSubmit has already made one. It still goes on to update the
    // last message.
    if (isPeers) {
        CreateRow(dataMessage);
        Refresh();
    }
    UpdateLastChatMessage(dataMessage);
}

void PopUpChat::UpdateLastChatMessage(const DataChatMessage& dataChatMessage)
{
    if (const auto list = uiManager->chatListMenu; list && list->isOpenMenu) {
        if (const ChatListMenu::Row row = list->FindRow(idUser)) {
            // The exchange returns true only once, so the first message moves the row to the top
            // and later ones leave the order alone. When the row has to be created instead, the
            // flag stays set.
            if (std::exchange(flagOrder, false)) row->GetNode().SetSiblingIndex(0);
            row->ShowLastMessage(dataChatMessage.message, dataChatMessage.timestamp);
        } else {
            // No row exists for this peer yet, so one is made from the header's name, the known
            // presence and this message.
            list->CreateNewRow({userName->Text(), idUser, dataChat.online, dataChat.nameAvatar, shortIdChat,
                                dataChatMessage.message, dataChatMessage.timestamp});
        }
    }
    DataFriend* known = FindFriend(idUser);
    if (!known || !uiManager->friendsMenu || !uiManager->friendsMenu->isOpenMenu) return;
    // Gives the friend's record its channel id, which is blank after CallbackDeleteChat has
    // cleared it.
    known->shortChatId = shortIdChat;
    known->chatLastMessage = dataChatMessage.message;
    known->chatLastTime = dataChatMessage.timestamp;
}

void PopUpChat::CallbackStatusFriendOnline(const std::string& id, const std::string&, bool online)
{
    if (id != idUser) return;
    ShowPresence(online);
    // Kept current because a new row in the chat list takes its presence from here.
    dataChat.online = online ? "1" : "0";
    if (DataFriend* known = FindFriend(idUser)) known->online = dataChat.online;
}

void PopUpChat::ShowPresence(bool online)
{
    view::ShowPresence(*imgOnline, online);
    statusOnlineText->SetText(online ? "Online" : "Offline");
}

void PopUpChat::PressBtAvatar()
{
    PopUpPlayerProfile::Open(idUser, profileSortOrder);
    ClosePopUp();
}

void PopUpChat::PressBtDeleteChat()
{
    OpenWaitOverlay();
    // Subscribed before the request is sent, so that the answer cannot be missed.
    Online::OnDeleteChatFriend.Add(this, &PopUpChat::CallbackDeleteChat);
    Online::instance->DeleteChatFriendEvent(JsonStringServices::FormatChatDeleteFriend(shortIdChat));
}

void PopUpChat::CallbackDeleteChat(bool result)
{
    // Each press subscribes anew. If this were left out, a second try after a failure would run
    // the callback twice.
    Online::OnDeleteChatFriend.RemoveAll(this);
    CloseWaitOverlay();
    // On failure nothing has been changed yet, so the conversation stays open and can be deleted
    // again.
    if (!result)
        return uiManager->CreateToastNotify(RectTransformExtensions::AnchorPresets::MiddleCenter, toastRise,
                                            toastSeconds, Tr("ERROR_CONNECT_GENERIC"));

    // Once the service confirms, the conversation disappears from each place that shows it: the
    // rows here, its row in the chat list, and the channel id in the friend's record.
    scrollView->Content()->GetNode().DestroyChildren();
    if (uiManager->chatListMenu) uiManager->chatListMenu->RemoveRow(idUser);
    if (DataFriend* known = FindFriend(idUser)) known->shortChatId.clear();
    ClosePopUp();
}
