/*
 * Spins the wheel to a result chosen beforehand and then celebrates the prize. The plain button
 * starts the spin directly; the video button first waits for the watched video and for the backend
 * to accept the reward. `StartSpin` prepares the prize panel, `Rotate` turns the wheel, and timed
 * calls then show the win, refresh the user info and announce the end. The result and the prizes
 * must be set before these steps, as the ray at `index_Result` supplies the prize.
 */
#include "economy/wheel/Wheel.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/ads/HandleVideoReward.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

#include <spdlog/spdlog.h>

namespace {

constexpr int durationSeconds = 2; // also the number of turns
constexpr int timePerTurn = 5;
// The spin's timer runs to 2 * 5 = 10 and gains 2.5 a second, so a spin takes about 4 seconds.
constexpr float angularSpeed = 2.5f;
constexpr float winAnimationDelay = 0.5f;
constexpr float prizePanelDelay = 1.1f;
constexpr float userInfoDelay = 1;
// Counted from `OpenAnimWin`, which itself starts 0.5 seconds after the stop, so the end comes
// about 6.5 seconds after it.
constexpr float celebrationTime = 6;

} // namespace

void PrizeRayWheel::Initialize(const DataWheelPrize& prize)
{
    dataPrize = prize;
    textPrize->SetText(Util::ConvertCoinsIntToString(prize.value));
    imgPrize->sprite = prizes::PictureOf(prize.idPrize);
}

bool Wheel::HasUsableResult()
{
    // An index must have both a ray and, if prizes were given, a prize: a list of 5 on a wheel
    // with more rays allows 0 to 4. `NoResult` passes as well, since `StartSpin` can draw a
    // result.
    const int prizeCount = listPrize.empty() ? rayCount : std::min(int(listPrize.size()), rayCount);
    return index_Result >= NoResult && index_Result < prizeCount;
}

void Wheel::OnStart()
{
    // The shorter list sets the limit: surplus prizes are ignored, and surplus rays keep what they
    // had.
    for (std::size_t i = 0; i < std::min(listPrize.size(), listPrizeRay.size()); ++i)
        listPrizeRay[i]->Initialize(listPrize[i]);
}

void Wheel::IsVideoReward(bool value)
{
    btRotateReward->SetActive(value);
    btRotate->SetActive(!value);
}

void Wheel::StartSpin()
{
    if (isSpinning) return;
    OnStartRotate.Raise();
    btRotate->interactable = btRotateReward->interactable = false;
    // A result that was already given is kept; only a spin without one is drawn at random.
    if (index_Result == NoResult) index_Result = engine::Random::Below(0, rayCount);
    ShowResult();
    prizes::PlaySound("Audio/slotdef", audioSource);

    constexpr float deltaAngleItem = 360.f / rayCount;
    // With 8 rays, for example, each takes 45 degrees, and index 3 gives 720 - 135 = 585. The
    // wheel stops at -585, which is the same position as 135, or 3 rays on.
    StartRoutine(
        Rotate(durationSeconds * timePerTurn, durationSeconds * 360 - deltaAngleItem * float(index_Result)));
}

void Wheel::ShowResult()
{
    const DataWheelPrize& prize = listPrizeRay[index_Result]->dataPrize;
    particleWin->sprite = prizes::PictureOf(prize.idPrize);
    popUpWin.Fill(prize.idPrize, prize.value);
}

engine::Routine Wheel::Rotate(float time, float angle)
{
    isSpinning = true;
    const float start = panelWheel->LocalAngles().z;
    for (float timer = 0; timer < time; timer += angularSpeed * engine::Time::Delta()) {
        // Goes from `start` at progress 0 to -`angle` at progress 1: from 30 with an angle of 585,
        // it covers 615 degrees and ends at -585.
        panelWheel->SetLocalAngles(
            {0, 0, start - (start + angle) * engine::Eased(engine::Ease::Out, timer / time)});
        co_await engine::NextFrame();
    }
    // The last frame of the loop falls short of the full time, so the final angle is set exactly.
    panelWheel->SetLocalAngles({0, 0, -angle});
    isSpinning = false;
    // Both delays count from the stop: the effect starts at 0.5 seconds and the panel opens at
    // 1.1.
    Invoke(&Wheel::OpenAnimWin, winAnimationDelay);
    Invoke(&Wheel::OpenPopUp, prizePanelDelay);
}

void Wheel::OpenAnimWin()
{
    prizes::PlaySound(prizes::winSound, audioSource);
    particleWin->StartEmission();
    Invoke(&Wheel::GetUserInfo, userInfoDelay);
    Invoke(&Wheel::LaunchEndAnimWin, celebrationTime);
}

void Wheel::GetUserInfo()
{
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void Wheel::PressBtSpinVideoReward()
{
    if (!BCConfig::Available()) return;
    // The reward request names the prize before the spin, so without a result there is nothing to
    // ask for.
    if (index_Result == NoResult) return spdlog::info("RIGIRA");
    // Pressing again before a reward arrives must not add a second handler, or one video would
    // send two requests.
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    HandleVideoReward::OnEventUserEarnedVideoReward.Add(this, &Wheel::OnUserRewardAds);
    HandleVideoReward::instance->PrepareVideoReward(VideoReward::WHEEL_GAME);
}

void Wheel::OnUserRewardAds(const std::string& typeReward)
{
    // Rewards for other videos arrive through the same event; they are ignored and the wheel goes
    // on listening.
    if (typeReward != VideoReward::WHEEL_GAME) return;
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    const DataWheelPrize& prize = listPrizeRay[index_Result]->dataPrize;
    BrainCloudServices::OnSuccessVideoRewardWheel.Add(this, &Wheel::SuccessReward);
    BrainCloudServices::OnFailVideoRewardWheel.Add(this, &Wheel::FailReward);
    // A prize "x" worth 50 is passed on as {"x":50}. The wheel turns only once this request has
    // succeeded.
    BrainCloudServices::instance->VideoRewardWheelGame(
        JsonStringServices::FormatJsonWheelReward(ToText(Json::object({{prize.idPrize, prize.value}}))));
}

void Wheel::SuccessReward()
{
    EndRewardRequest();
    StartSpin();
}

void Wheel::FailReward(int, const std::string&)
{
    Util::Get_UI_Manager()->ShowAttention("ERROR_VIDEO", "errorPopUpWheelReward");
    EndRewardRequest();
}

void Wheel::EndRewardRequest()
{
    // Both go after either outcome, so a later request does not call an old handler as well.
    BrainCloudServices::OnSuccessVideoRewardWheel.RemoveAll(this);
    BrainCloudServices::OnFailVideoRewardWheel.RemoveAll(this);
    Util::Get_UI_Manager()->ClosePopUpLoading();
}
