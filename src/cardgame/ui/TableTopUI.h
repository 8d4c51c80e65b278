#pragma once

#include "engine/ui/Kit.h"

#include <deque>

class BarTimerMulti;
class OpponentPortrait;
class PlayerTitle;

// The top of the table: the exit and menu buttons and, between them, the opponent's bar, under which their
// chat messages appear one at a time.
class TableTopUI : public engine::Component {
public:
    engine::Ref<ui::Box> container; // the opponent's bar; single games have none
    engine::Ref<BarTimerMulti> barTimerMulti;
    engine::Ref<OpponentPortrait> portrait;
    engine::Ref<ui::Label> nameFoe, textComiChat;
    engine::Ref<PlayerTitle> playerTitle;
    engine::Ref<ui::Box> Go_ComicChat;

    static void Build(engine::Node& root);

    void OnTurnIndicator(bool active);
    void OnReceiveMessage(bool chatIsOpen, const std::string& foeName, const std::string& message);

private:
    void OnStart() override;
    void SettingsMulti();
    void OnLoadAvatar();
    void OpenPopUpPlayerProfile();
    void ShowComicMessage();
    void DeferredCloseComic();

    std::deque<std::string> listMessageComics; // the one on show first
};
