#pragma once

#include "engine/core/Json.h"
#include "shell/menu/Menu.h"

// The online screen: the way to the friends, and the search for a random opponent, who is the bot when nobody
// else turns up in time.
class MultiplayerMenu : public Menu {
public:
    static constexpr float TIME_POP_UP_SHOW_OPPONENT = 3;

    static void Build(engine::Node& root);

    void OnCloseStart() override;
    void CorrectionCanvasScaler() override;

    void PressButtonPlay();
    void PressBtFriends();

private:
    void OnEnable() override;
    void OnDisable() override { DeregisterCallback(); }

    void DeregisterCallback();
    void EndSearch();
    void CallbackMatchMaking();
    void CallbackSuccessEnableRTT(bool wasEnabled);
    void CallMatchMakingBot();
    void CallbackSuccesscMatchMaking(const Json& jsonObject);
    void GO_Scene_Table();
    void CallbackFail(int status, const std::string& /*message*/) { ErrorMultiplayer(status); }
    void ErrorMultiplayerInvoke();
    void ErrorMultiplayer(int status);
    void InvokeEnableRTT();

    engine::Ref<engine::Node> GO_ContainerAnim;
    engine::Ref<ui::Box> containerAutopromo;
};
