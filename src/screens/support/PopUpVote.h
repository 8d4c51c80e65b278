#pragma once

#include "shell/menu/PopUp.h"

class StarVoting;

namespace ui {
class Button;
class InputField;
class Label;
} // namespace ui

// Asks a returning player for one to five stars. A good rating leads on to the game's store page, and a poor
// one to a feedback box. Every way out tells the backend, which then stops asking.
class PopUpVote : public PopUp {
public:
    std::array<engine::Ref<StarVoting>, 5> arrayStar;
    engine::Ref<engine::Node> containerStars, containerFeedback;
    engine::Ref<ui::InputField> ifFeedBack;
    engine::Ref<ui::Button> btSend, btDeclineCenter, btDeclineLeft;
    engine::Ref<ui::Label> message, messageConfirm;
    int currentRate = 0; // until a star is pressed

    static void Build(engine::Node& root);

    void PressStarButton(int value);
    void PressBtSendContinue();
    void PressBtDecline();

private:
    bool IsGoodRating() const;
    void SaveRatingOnServer();
    void SendAndClose();
    void OpenStore();
};
