#pragma once

#include "economy/widgets/Prizes.h"
#include "state/records/StoreRecords.h"

// One slice of the wheel.
class PrizeRayWheel : public engine::Component {
public:
    DataWheelPrize dataPrize;
    engine::Ref<ui::Label> textPrize;
    engine::Ref<ui::Image> imgPrize;

    void Initialize(const DataWheelPrize& prize);
};

// The prize wheel. The backend has chosen the prize already; the wheel turns to it and celebrates. Its rays
// run clockwise from the top, so turning the disc counter-clockwise by i slices brings ray i to the pointer.
class Wheel : public engine::Component {
public:
    static constexpr int NoResult = -1;

    // The opener sets these two.
    static inline std::vector<DataWheelPrize> listPrize;
    static inline int index_Result = NoResult;

    static inline engine::Event<> OnStartRotate, OnEndAnimationWin;

    // Into the column `page`; the celebration goes over `whole`.
    static Wheel& Build(ui::Parent page, ui::Parent whole);
    // Whether the result is one of the prizes, or is left to chance.
    static bool HasUsableResult();

    // Whether the spin is for a video, or free.
    void IsVideoReward(bool value);
    void StartSpin();
    void PressBtSpinVideoReward();

private:
    static constexpr int rayCount = 8;

    void OnStart() override;
    void ShowResult();
    engine::Routine Rotate(float time, float angle);
    void OpenAnimWin();
    void OpenPopUp() { popUpWin.root->SetActive(true); }
    void GetUserInfo();
    void LaunchEndAnimWin() { OnEndAnimationWin.Raise(); }

    void OnUserRewardAds(const std::string& typeReward);
    void SuccessReward();
    void FailReward(int, const std::string&);
    void EndRewardRequest();

    std::vector<engine::Ref<PrizeRayWheel>> listPrizeRay;
    engine::Ref<engine::Node> panelWheel;
    engine::Ref<ui::Button> btRotate, btRotateReward;
    engine::Ref<ui::Particles> particleWin;
    prizes::Panel popUpWin;
    engine::Ref<engine::AudioSource> audioSource;
    bool isSpinning = false;
};
