#pragma once

#include "engine/ui/Label.h"
#include "shell/menu/PopUp.h"

// Explains what notifications are good for, before the device asks for the permission.
class PopRemindNotif : public PopUp {
public:
    engine::Ref<ui::Label> message;

    static void Build(engine::Node& root);
    void PressBtAccept();
    void PressBtDecline() { ClosePopUp(); }

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    engine::Routine RequestPermission();
};
