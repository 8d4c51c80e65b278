#pragma once

#include "screens/SocialConnectMenu.h"

namespace ui {
class Toggle;
}

// The first screen of scene "main". It lies under the first login, and is where a new player says which mode
// they prefer and may connect a social-network account.
class LoginMenu : public SocialConnectMenu {
public:
    engine::Ref<ui::Toggle> toggleSingle, toggleMulti;
    engine::Ref<engine::Node> goBtFacebook;
    engine::Ref<ui::Box> rectLogo;

    // Unlike the other screens, it starts open.
    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override;

    void OnChangedSingle(bool);
    void OnChangedMulti(bool);
    void PressBtPlay();
    void PressBtFacebook();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CallbackOnSuccessUserInfo() override;
    void CallbackOnFailUserInfo() override { EndSocialConnect(); }

    void StorePreference(int homePanel);
    void EndSocialConnect();
};
