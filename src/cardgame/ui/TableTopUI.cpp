/*
 * Runs the opponent's bar above the table, which is hidden in a single game. OnStart shows
 * portrait and name, and online it also sets the title, fetches a missing avatar and listens for
 * chat messages. Messages wait in listMessageComics and appear one after another in a balloon,
 * driven by two timers: one takes away the message shown, the other brings the next.
 */
#include "cardgame/ui/TableTopUI.h"

#include "cardgame/UI_ManagerTable.h"
#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/ui/BarTimerMulti.h"
#include "cardgame/ui/OpponentPortrait.h"
#include "engine/text/Strings.h"
#include "online/chat/ChatMenuTable.h"
#include "online/match/DataMatch.h"
#include "online/profile/PlayerTitle.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/model/Opponent.h"
#include "state/payloads/OnlinePayloads.h"

using Velmora::GameMod;

namespace {

constexpr int longestBalloon = 30;
constexpr float balloonPeriod = 3, balloonTime = 2.9f;
constexpr int titleMarkSize = 9;
constexpr int profileSortOrder = 3;

bool IsOnline()
{
    return Globals::CURRENT_GAME_MOD == GameMod::Multiplayer;
}

} // namespace

void TableTopUI::OnStart()
{
    GameManagerBriscola::OnTurnIndicatorFoe.Add(this, &TableTopUI::OnTurnIndicator);
    container->SetActive(Globals::CURRENT_GAME_MOD != GameMod::Single);
    playerTitle->SetActive(IsOnline());
    portrait->Show();
    if (const auto* opponent = OpponentPortrait::CurrentOpponent()) nameFoe->SetText(opponent->Name);
    if (!IsOnline()) return;
    SettingsMulti();
    ChatMenuTable::OnReceiveFoeMessage.Add(this, &TableTopUI::OnReceiveMessage);
}

void TableTopUI::SettingsMulti()
{
    barTimerMulti->text->SetText(Tr("THINKING"));
    const auto* opponent = OpponentPortrait::CurrentOpponent();
    // With no opponent an empty view is passed, so the match data is not read.
    playerTitle->SetElement(opponent ? JsonView(Globals::DATA_MATCH_CURRENT->userTitleObject) : JsonView(),
                            titleMarkSize);
    // An avatar that is already loaded has been shown by the portrait, so nothing is fetched.
    if (!opponent || opponent->Avatar) return;
    // Subscribed before the load is requested, so the result is not missed even if it comes at
    // once.
    UI_Manager::OnLoadAvatar.Add(this, &TableTopUI::OnLoadAvatar);
    UI_ManagerTable::instance->SetAvatarImage(opponent->AvatarName, false, portrait->imgAvatar);
}

void TableTopUI::OnLoadAvatar()
{
    Globals::FOE_AVATAR = portrait->imgAvatar->sprite;
    // Kept with the opponent too, so a later portrait has the picture without another load.
    if (auto* opponent = OpponentPortrait::CurrentOpponent()) opponent->Avatar = Globals::FOE_AVATAR;
}

void TableTopUI::OnTurnIndicator(bool active)
{
    if (IsOnline()) barTimerMulti->Indicate(active);
}

void TableTopUI::OpenPopUpPlayerProfile()
{
    const auto* opponent = OpponentPortrait::CurrentOpponent();
    if (!IsOnline() || !opponent) return;
    UI_ManagerTable::instance->OpenWaitOverlay();
    UI_ManagerTable::instance->CreatePopUpPlayerProfile({opponent->Id, profileSortOrder},
                                                        "popUpPlayerProfile");
}

void TableTopUI::OnReceiveMessage(bool chatIsOpen, const std::string&, const std::string& message)
{
    if (chatIsOpen || message.empty()) {
        // Opening the chat or an empty message drops the queue. ShowComicMessage then cancels both
        // timers, so DeferredCloseComic cannot pop from an empty list.
        listMessageComics.clear();
        textComiChat->SetText("");
        return ShowComicMessage();
    }
    // Line breaks become spaces before the cut, so the balloon gets a single line of text.
    listMessageComics.push_back(
        Util::CutOffString(engine::ReplaceAll(message, "\n", " ") + ' ', longestBalloon));
    // A size of 1 means that no other message is showing or waiting. With more, the timer already
    // running will reach this one in its turn.
    if (listMessageComics.size() == 1) ShowComicMessage();
}

void TableTopUI::ShowComicMessage()
{
    CancelInvoke(&TableTopUI::ShowComicMessage);
    CancelInvoke(&TableTopUI::DeferredCloseComic);
    Go_ComicChat->SetActive(!listMessageComics.empty());
    if (listMessageComics.empty()) return;
    textComiChat->SetText(listMessageComics.front());
    // For two messages at once, the first shows from 0 to 2.9 s and the second from 3 s. The
    // removal must come before the next showing, so balloonTime has to stay below balloonPeriod,
    // or the same message would be shown again.
    Invoke(&TableTopUI::ShowComicMessage, balloonPeriod);
    Invoke(&TableTopUI::DeferredCloseComic, balloonTime);
}

void TableTopUI::DeferredCloseComic()
{
    listMessageComics.pop_front();
    Go_ComicChat->SetActive(false);
}
