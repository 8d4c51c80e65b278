#pragma once

#include "engine/ui/Kit.h"

class BarTimerMulti;
class PlayerTitle;

// The user's bar under the table: picture, name and title, whose turn it is, and a word on the match.
class TableBottomUI : public engine::Component {
public:
    engine::Ref<BarTimerMulti> barTimerMulti;
    engine::Ref<ui::Box> turnIndicator;
    engine::Ref<ui::Label> labelTurn, labelUserName, rightText;
    engine::Ref<ui::Image> imgAvatar;
    engine::Ref<PlayerTitle> playerTitle;
    engine::Ref<ui::Box> accessories; // a row at the right end, for the chat's button

    static void Build(engine::Node& root);

    void OnTurnIndicator(bool active);
    void SetRightTextSingle();
    void SetRightTextStory(const std::string& cityName);

private:
    void OnStart() override;
};
