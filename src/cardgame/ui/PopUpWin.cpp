/*
 * Runs the pop-up after a won match. OnStart takes the prize from the game manager and the points
 * from the payload, fills the labels and chooses the star and the buttons. If doubling is offered,
 * control goes from the button to the video, from the earned reward to a server request, and from
 * its success to the balances and the counting labels. Each stage subscribes to the event that
 * starts the next one, and removes its handlers once they have served.
 */
#include "cardgame/ui/PopUpWin.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/ui/EndGameMenu.h"
#include "cardgame/ui/OpponentPortrait.h"
#include "economy/ads/HandleAds.h"
#include "economy/ads/HandleVideoReward.h"
#include "engine/core/Random.h"
#include "engine/scene/Animator.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/MatchPayloads.h"

#include <numbers>

using namespace engine;

namespace {

constexpr float topBarDelay = 0.05f;
constexpr float starSoundDelay = 0.3f;
constexpr float countDelay = 0.3f, firstStepDelay = 0.1f, totalDelay = 0.2f;
constexpr int MAX_STEP_ANIM_COIN = 12, MAX_STEP_ANIM_GEMS = 4;
constexpr float stepTimeAnimCoin = 0.1f, stepTimeAnimGems = 0.3f;
constexpr float coinsVolume = 0.5f;
constexpr float swell = 0.35f; // of an amount while it is counted up

} // namespace

void PopUpWin::OnStart()
{
    const DataPopUpWin* data = Payload<DataPopUpWin>();
    if (!data) return;
    prize = GameManagerBriscola::instance->GetWinPrize();
    textCoins->SetText(Util::ConvertCoinsIntToString(prize.coins));
    textGems->SetText(Util::ConvertCoinsIntToString(prize.gems));
    textExp->SetText(Tr("REWARD_EXP", {{"[%num]", prize.experience}}));
    textPoints->SetText(Tr("REWARD_POINTS", {{"[%num]", data->points}}));
    portrait->Show();
    // The crown and the portrait share one place. Show hides the portrait when there is no
    // opponent, and the crown then takes its place.
    crown->SetActive(!OpponentPortrait::CurrentOpponent());
    ShowStar(prize.star);
    ChooseButtons();
    After(topBarDelay, [] { UI_ManagerTable::instance->endGameMenu->containerTopUI->SetActive(false); });
}

void PopUpWin::ShowStar(WinPrize::Star star)
{
    starImage->SetActive(star != WinPrize::Star::None);
    // A star earned before is swapped in at once. For one earned now the picture stays empty here,
    // because the popWinStory animation puts in the full star itself.
    if (star == WinPrize::Star::EarnedBefore) starImage->sprite = LoadSprite("Items/star");
    if (star != WinPrize::Star::EarnedNow) return;
    starAnim->Play("popWinStory");
    HandleSounds::instance->PlaySoundPreload(HandleSounds::AUDIOEFFECTS::NEXT_LEVEL_STORY, audioSource,
                                             starSoundDelay);
}

// A level-up follows this pop-up, and then has the buttons that lead on.
void PopUpWin::ChooseButtons()
{
    // Exactly one set of buttons ends up active. After a level-up both online and doubling are
    // false, even in a multiplayer game, so btContinue alone is shown.
    const bool online = !Globals::LEVEL_UP && Globals::CURRENT_GAME_MOD == Velmora::GameMod::Multiplayer;
    containerButtonsMulti->SetActive(online);
    btChallengeMulti->interactable = GameManagerBriscola::instance->CanRematch();
    const bool doubling = !online && !Globals::LEVEL_UP && Random::Below(0, 100) < HandleAds::PROB_DOUBLE_WIN;
    containerButtonsDouble->SetActive(doubling);
    btContinue->SetActive(!online && !doubling);
}

void PopUpWin::Leave(const Event<>& event)
{
    event.Raise();
    ClosePopUp();
}

void PopUpWin::CallbackPressBtDouble()
{
    // Removing first keeps a single subscription when the button is pressed again, for instance
    // after a video that earned nothing. Otherwise one reward would call the handler twice.
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    HandleVideoReward::OnEventUserEarnedVideoReward.Add(this, &PopUpWin::OnUserRewardAds);
    HandleVideoReward::instance->PrepareVideoReward(VideoReward::DOUBLE_PRIZE);
}

void PopUpWin::OnUserRewardAds(const std::string& typeReward)
{
    // The event also reports the type of reward; another type is ignored and the subscription
    // stays in place.
    if (typeReward != VideoReward::DOUBLE_PRIZE) return;
    HandleVideoReward::OnEventUserEarnedVideoReward.RemoveAll(this);
    // Switched off before the request goes out, so a second press cannot ask for the same prize
    // again.
    btDouble->interactable = false;
    BrainCloudServices::OnSuccessVideoRewardDouble.Add(this, &PopUpWin::CallbackSuccessVideoReward);
    BrainCloudServices::OnFailVideoRewardDouble.Add(this, &PopUpWin::CallbackFailVideoReward);
    BrainCloudServices::instance->VideoRewardDouble(JsonStringServices::FormatJsonVideoRewardDouble());
}

// Shared by success and failure: one reply ends the request, so the handlers for both outcomes are
// removed.
void PopUpWin::EndDoubleRequest()
{
    BrainCloudServices::OnSuccessVideoRewardDouble.RemoveAll(this);
    BrainCloudServices::OnFailVideoRewardDouble.RemoveAll(this);
    CloseWaitOverlay();
}

// The local balances have not had this game's prize yet, so they get the whole new total.
void PopUpWin::CallbackSuccessVideoReward(int coins, int gems)
{
    EndDoubleRequest();
    After(countDelay, [this, coins, gems] {
        // The arguments hold only the extra amount. With a prize of 40 and 40 more, the balance
        // rises by 80 while the label counts from 40 to 80.
        USER_COINS::BALANCE += prize.coins + coins;
        USER_GEMS::BALANCE += prize.gems + gems;
        HandleSounds::instance->PlaySoundFromResources("Audio/win-coins", audioSource, 0, coinsVolume);
        StartRoutine(CountUp(textCoins, prize.coins, coins, MAX_STEP_ANIM_COIN, stepTimeAnimCoin));
        StartRoutine(CountUp(textGems, prize.gems, gems, MAX_STEP_ANIM_GEMS, stepTimeAnimGems));
    });
}

void PopUpWin::CallbackFailVideoReward(int, const std::string&)
{
    ShowAttention("ERROR_VIDEO", "errorPopUpHeartsReward");
    EndDoubleRequest();
}

// The swelling and the counting run side by side and should last equally long: countDelay equals
// firstStepDelay plus totalDelay. Coins take 12 steps of 0.1 s and gems 4 of 0.3 s, so each lasts
// 1.2 + 0.3 = 1.5 s.
Routine PopUpWin::CountUp(Ref<ui::Label> label, int from, int extra, int steps, float stepTime)
{
    Animate({float(steps) * stepTime + countDelay}, [label](float t) {
        // The sine is 0 at both ends and 1 halfway, so the label grows to 1.35 times its size and
        // returns to 1.
        label->GetNode().SetLocalScale(1 + swell * std::sin(t * std::numbers::pi_v<float>));
    });
    co_await Wait(firstStepDelay);
    for (int step = 1; step <= steps; ++step) {
        label->SetText(Util::ConvertCoinsIntToString(from + step * (extra / steps)));
        co_await Wait(stepTime);
    }
    co_await Wait(totalDelay);
    // The steps use whole-number division, so they can stop short. For an extra 50 in 12 steps
    // each adds 4, the loop ends at 48 and this line sets the full 50.
    label->SetText(Util::ConvertCoinsIntToString(from + extra));
}
