#pragma once

#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"

#include <string>

// Offers the store or a video to a player without a heart. A heart won here reopens the city.
class PopUpNoHearts : public PopUp {
public:
    static inline int fromLevel = 0;

    engine::Ref<ui::Image> GO_Haert;
    engine::Ref<ui::Button> btStore, btVideo, btClose;

    static void Build(engine::Node& root);

    void PressBtStore();
    void PressBtVideo();
    void PressBtClose();
    void ClosePopUp() override;

private:
    void OnStart() override;
    void OnUserRewardAds(const std::string& typeReward);
    void CallbackSuccessVideoReward();
    void CallbackFailVideoReward(int status, const std::string& error);
    void EndHeartRequest();
    void OpenPopUpLevel();
};
