/*
 * Runs the chat panel that slides over the table of an online match. Build makes the panel,
 * Initialize subscribes to the service's chat events, and SetOpen shows or hides it. A text meant
 * for the channel goes out through SendMessageChat and gets its row once CallbackSendChatMessage
 * reports success, while the opponent's messages come in through OnReceiveChatMessage. Both paths
 * set isChannelConnect, which tells whether the next message is the first one and whether
 * OnDestroy has a channel to delete.
 */
#include "online/chat/ChatMenuTable.h"

#include "backend/JsonStringServices.h"
#include "cardgame/table/CCardInput.h"
#include "engine/scene/Animator.h"
#include "engine/text/Strings.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/SocialPieces.h"
#include "online/chat/RowChatTable.h"
#include "online/match/DataMatch.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "platform/ads/Ads.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"

namespace {

using Online = BrainCloudServicesMulti;

constexpr int toastRise = 40;
constexpr float toastSeconds = 1;
constexpr std::size_t comparedIdLength = 9;
constexpr float panelHeight = 400, widestPanel = 520;
constexpr float barRoom = 68 + platform::Ads::BannerHeight; // the turn timer below stays in sight
constexpr float slideDistance = 120;
constexpr engine::Tween slide{.duration = 0.22f, .ease = engine::Ease::Out};

std::string ShortChannelId(const DataMatch& match)
{
    return Util::GetChaennelID_Chat(User::PROFILE_ID, match.opponent->Id);
}

} // namespace

void ChatMenuTable::Build(engine::Node& root)
{
    const auto frame = view::BareScreen<ChatMenuTable>(root, Velmora::NameMenu::ChatMenuTable);
    ChatMenuTable& chat = frame.menu;
    // A press on this element closes the chat. SetOpen keeps it active only while the panel is
    // open.
    chat.go_OutElement =
        ui::Pressable(frame.content, "outElement").Hidden().OnClick(chat, &ChatMenuTable::PressBtCloseChat);

    const view::Box stage = ui::Column(frame.content).SafeArea().Justify(ui::Justify::End);
    stage.Padding({theme::gapSmall, 0, theme::gapSmall, barRoom});
    const view::Box panel = ui::Panel(stage, theme::dialog).Height(panelHeight).MaxWidth(widestPanel);
    panel.Padding(theme::gap).Gap(theme::gapSmall).BlockTouches().Hidden();

    const view::Box header = ui::Row(panel, theme::gapSmall).Padding({theme::gapSmall, 0, 0, 0});
    ui::Text(header, theme::title, Tr("CHAT")).Grow().OneLine();
    chat.Go_ButtonEnable = view::RowButton(header, "btEnableChat", theme::brassButton, "CHAT_ENABLE")
                               .OnClick(chat, &ChatMenuTable::EnableChat);
    chat.Go_ButtonDisable = view::RowButton(header, "btDisableChat", theme::quietButton, "CHAT_DISABLE")
                                .OnClick(chat, &ChatMenuTable::DisableChat);
    ui::IconButton(header, "btCloseChat", "Icons/down").OnClick(chat, &ChatMenuTable::PressBtCloseChat);

    chat.scrollView = ui::List(panel).Surface(theme::well);
    chat.ifMessage = view::MessageField(panel, chat, [&chat] { chat.OnSubmit(); });
    // The box around the field is kept, so that SwitchChat hides the whole entry area and not just
    // the text field.
    chat.Go_InputField = chat.ifMessage->ParentBox();

    // Openness runs from 0 to 1. At 0.5 the panel has alpha 0.5 and an offset of -60; at 0 the
    // offset is -120 and the node is inactive.
    const auto show = [panel](float openness) {
        panel->SetActive(openness > 0);
        panel->alpha = openness;
        panel.Node().SetOffset({0, slideDistance * (openness - 1)});
    };
    chat.animatorChat = chat.GetNode().Add<engine::Animator>();
    chat.animatorChat->Define("openChat", {slide, show});
    // The same function is fed 1 - t, so closing retraces the opening and ends with the panel
    // inactive.
    chat.animatorChat->Define("closeChat", {slide, [show](float t) { show(1 - t); }});
    // It listens from the start, and no transition ever opens it.
    root.SetActive(true);
}

void ChatMenuTable::AddButtonTo(const engine::Ref<ui::Box>& bar)
{
    Go_ButtonOnTable = ui::IconButton(bar, "btChat", "Icons/chat", theme::quietButton)
                           .Hidden()
                           .OnClick(*this, &ChatMenuTable::PressBtOpenChat);
}

void ChatMenuTable::Initialize()
{
    if (Globals::CURRENT_GAME_MOD == Velmora::GameMod::Multiplayer) {
        Online::OnCallbackSendChatMessage.Add(this, &ChatMenuTable::CallbackSendChatMessage);
        Online::OnReceiveChatMessageGame.Add(this, &ChatMenuTable::OnReceiveChatMessage);
        // The global setting is only the starting value. The two switch buttons change this copy
        // and leave the global as it is.
        localEnableChat = Globals::CHAT_GAME_ENABLED;
    }
    Menu::Initialize();
}

void ChatMenuTable::OnEnable()
{
    SwitchChat(localEnableChat);
    // The flag belongs to the card input and not to this panel, so a value left by an earlier
    // table has to be reset.
    CCardInput::ChatIsOpen = false;
}

// Of two strangers, the one whose id sorts first deletes their channel.
void ChatMenuTable::OnDestroy()
{
    const auto match = Globals::DATA_MATCH_CURRENT;
    // Only a channel that was really used, between players who are not friends, is up for
    // deletion. A friend's conversation stays.
    if (!isChannelConnect || !match || !match->opponent || match->matchWithFriend || !Online::instance)
        return;
    const std::string channel = ShortChannelId(*match);
    // The id is compared without its dashes, by its first nine characters: "1a2b3c4d-5e6f" becomes
    // "1a2b3c4d5". Testing for the prefix keeps both players from sending the same request.
    if (channel.starts_with(engine::ReplaceAll(User::PROFILE_ID, "-", "").substr(0, comparedIdLength)))
        Online::instance->DeleteChannelChat(JsonStringServices::FormatChatDeleteChannel(channel));
}

void ChatMenuTable::PressBtOpenChat()
{
    SetOpen(true);
    // The scroll waits for half the slide, 0.11 seconds, when the panel is already active. Refresh
    // checks isOpen again, so a panel closed in the meantime is left alone.
    Invoke(&ChatMenuTable::Refresh, slide.duration / 2);
}

void ChatMenuTable::PressBtCloseChat()
{
    SetOpen(false);
}

void ChatMenuTable::SetOpen(bool open)
{
    // Only a real change plays a transition, so closing a closed panel does not make it flash up.
    // The flags and the event below are updated in either case.
    if (open != isOpen) animatorChat->Play(open ? "openChat" : "closeChat");
    isOpen = CCardInput::ChatIsOpen = open;
    go_OutElement->SetActive(open);
    OnReceiveFoeMessage.Raise(open, "", "");
}

// Rows already in the list stay when the chat is turned off. The opponent's messages that come
// while it is off are dropped in OnReceiveChatMessage, so turning it on again does not bring them
// back.
void ChatMenuTable::SwitchChat(bool on)
{
    localEnableChat = on;
    Go_ButtonEnable->SetActive(!on);
    Go_ButtonDisable->SetActive(on);
    Go_InputField->SetActive(on);
    scrollView->SetEmptyText(Tr(on ? "CHAT_TABLE_EMPTY" : "CHAT_TABLE_OFF"));
}

void ChatMenuTable::OnSubmit()
{
    if (GameManagerBriscolaMulti::IsPlayedOffline()) return ReportUnsent();
    const auto match = Globals::DATA_MATCH_CURRENT;
    // While an answer is pending, a second submit does nothing and leaves the text in the field.
    if (!match || !match->opponent || awaitsAnswer) return;
    // Against the bot the first message takes the other branch and, once it succeeds, sets
    // isChannelConnect. From the second one on, the row is made here without a request.
    if (match->IsAgainstBot() && isChannelConnect)
        CreateMyRow(ifMessage->Text());
    else
        SendMessageChat(ifMessage->Text());
}

void ChatMenuTable::SendMessageChat(const std::string& message)
{
    // The match and its opponent are used unchecked; OnSubmit has made sure of both.
    const DataMatch& match = *Globals::DATA_MATCH_CURRENT;
    // Set before the request goes out, so that even an immediate answer finds it.
    awaitsAnswer = true;
    Online::instance->SendChatMessage(JsonStringServices::FormatChatSendMessage(
        ShortChannelId(match), message, /*isFirst=*/!isChannelConnect, /*isGame=*/true, match.matchWithFriend,
        match.opponent->Id, User::AVATAR_NAME, match.opponentSessionId, User::lastSocialAction));
}

void ChatMenuTable::CallbackSendChatMessage(bool result, const std::string& messageSent)
{
    // Takes one answer for each message sent and ignores an answer when none is pending. The flag
    // is cleared on failure too, or no further message could be submitted.
    if (!std::exchange(awaitsAnswer, false)) return;
    if (!result) return ReportUnsent();
    isChannelConnect = true;
    CreateMyRow(messageSent);
}

void ChatMenuTable::ReportUnsent()
{
    ifMessage->SetText("");
    uiManager->CreateToastNotify(RectTransformExtensions::AnchorPresets::MiddleCenter, toastRise,
                                 toastSeconds, Tr("ERROR_SEND_MESSAGE"));
}

void ChatMenuTable::OnReceiveChatMessage(const DataChatMessage& dataMessage)
{
    if (GameManagerBriscolaMulti::IsPlayedOffline()) return;
    // Set even when the chat is switched off here, because the channel is in use all the same and
    // OnDestroy has to know.
    isChannelConnect = true;
    // The user's own message comes back as an echo. It is only stored, as CreateMyRow has already
    // shown it.
    if (dataMessage.idPlayer == User::PROFILE_ID) return dataChat.AddMessage(dataMessage);
    if (!localEnableChat) return;
    dataChat.AddMessage(dataMessage);
    CreateFoeRow(dataMessage.namePlayer, dataMessage.message);
    OnReceiveFoeMessage.Raise(isOpen, dataMessage.namePlayer, dataMessage.message);
}

void ChatMenuTable::CreateMyRow(const std::string& message)
{
    RowChatTable::Build(scrollView->Content(), true).Initialize(User::ShownName(), message);
    ifMessage->SetText("");
    Refresh();
}

void ChatMenuTable::CreateFoeRow(const std::string& userName, const std::string& message)
{
    RowChatTable::Build(scrollView->Content(), false).Initialize(userName, message);
    Refresh();
}

void ChatMenuTable::Refresh()
{
    // A closed panel is not scrolled; PressBtOpenChat catches up when it opens.
    if (isOpen) scrollView->ScrollToBottom();
}
