/*
 * Switches between a button that asks for a video and one that drops the coin. A press on the
 * first raises OnPressBtReward, and whoever listens calls SetArmed(true) once the drop is earned.
 * The second passes the press to the controller, and SetArmed(false) brings the video button back.
 */
#pragma once

#include "economy/coindrop/GameController.h"
#include "shell/LangTranslate.h"

// The coin drop's two buttons, of which one is shown: the video that earns a drop, and the drop.
class DropCoin : public engine::Component {
public:
    static inline engine::Event<> OnPressBtReward;

    static DropCoin& Build(ui::Parent page, DropGame::GameController& gameController)
    {
        const auto row = ui::Column(page);
        DropCoin& buttons = row.Node().Add<DropCoin>();
        buttons.gameController = gameController;
        buttons.btVideoReward =
            ui::TextButton(row, "btVideoReward", theme::primaryButton, Tr("PLAY"), "Icons/video")
                .OnClick(buttons, &DropCoin::PressBtVideo);
        buttons.btDrop = ui::TextButton(row, "btDrop", theme::brassButton, Tr("BT_DROP_COIN"), "Icons/down")
                             .OnClick(buttons, &DropCoin::PressBtDropCoin);
        buttons.SetArmed(false);
        return buttons;
    }

    void SetArmed(bool armed)
    {
        btVideoReward->SetActive(!armed);
        btDrop->SetActive(armed);
        // PressBtDropCoin leaves the button disabled, so each switch must enable it again for the
        // next drop.
        btDrop->interactable = true;
    }

private:
    static constexpr float doublePressGuard = 0.1f;

    void PressBtVideo()
    {
        // The event goes out first; the button then rests for 0.1 seconds, so a quick double press
        // asks for one video.
        OnPressBtReward.Raise();
        btVideoReward->interactable = false;
        Invoke(&DropCoin::EnableBtVideo, doublePressGuard);
    }

    void EnableBtVideo() { btVideoReward->interactable = true; }

    void PressBtDropCoin()
    {
        btDrop->interactable = false;
        gameController->DropCoin();
    }

    engine::Ref<DropGame::GameController> gameController;
    engine::Ref<ui::Button> btVideoReward, btDrop;
};
