#pragma once

#include "online/tournament/PopUpResultTorneo.h"
#include "state/payloads/OnlinePayloads.h"

namespace ui {
class Button;
}

// A tournament that ended without a prize. Both of its buttons lead on to the next one.
class PopUpLostTorneo : public PopUpResultTorneo {
public:
    static void Build(engine::Node& root);
    void SettingsIphoneNotch() override;

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void ActiveGO_Anim();
    void PressBtContinue();
    void Autosubscribe() { Subscribe(false); }

    DataPopUpLostTorneo data;
    engine::Ref<ui::Box> GO_ContainerAnim;
    engine::Ref<ui::Button> btContinue, btClose;
};
