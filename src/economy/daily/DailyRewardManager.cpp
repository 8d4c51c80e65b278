/*
 * Lays out a week of reward tiles, opens them with an animation and plays the celebration when the
 * prize is collected. The tiles get their status only after the opening has ended, from the daily
 * progress in the configuration. The collect button then starts the particles and, later, the
 * closing.
 */
#include "economy/daily/DailyRewardManager.h"

#include "economy/daily/DailyReward.h"
#include "shell/LangTranslate.h"
#include "state/config/ConfigDailyReward.h"

namespace {

constexpr int dayCount = 7;
constexpr int daysInFirstRow = 4;
constexpr float openingTime = 0.6f;
constexpr float particlesDelay = 0.2f;
constexpr float closeDelay = 3;

} // namespace

void DailyRewardManager::Build(ui::Parent card, ui::Parent whole)
{
    DailyRewardManager& calendar = card->GetNode().Add<DailyRewardManager>();
    calendar.audioSourceWin = card->GetNode().Add<engine::AudioSource>();
    ui::Picture(card, "Daily/chest").Height(96);
    ui::Text(card, theme::body, Tr("TEXT_ACCESS_DAILY")).Centered();

    const auto firstRow = ui::Row(card, theme::gapTiny), secondRow = ui::Row(card, theme::gapTiny);
    for (int day = 0; day < dayCount; ++day)
        calendar.listRewards.emplace_back(day < daysInFirstRow ? DailyReward::Build(firstRow, day, 98)
                                                               : DailyReward::Build(secondRow, day, 124));

    calendar.btRetirePrize = ui::TextButton(card, "btCollect", theme::primaryButton, Tr("BUTTON_DAY_REWARD"))
                                 .OnClick(calendar, &DailyRewardManager::PressButton);
    calendar.particleCoins = prizes::Fountain(whole, "coins");
    calendar.particleGems = prizes::Fountain(whole, "gems");
    // Half the rate, so gems fly more sparsely than coins.
    calendar.particleGems->rate /= 2;
}

void DailyRewardManager::OnStart()
{
    const int today = ConfigDailyReward::dailyProgress;
    // Progress may lie outside the week, so it is checked before it serves as an index.
    if (today >= 0 && today < dayCount) onlyCoins = listRewards[today]->IsOnlyCoins();

    // The days pop up one after another.
    const auto step = [this](float t) {
        for (int day = 0; day < dayCount; ++day) {
            // Each day starts a seventh later on the doubled scale: day 0 grows from t = 0 to 0.5,
            // day 6 from about 0.43 to 0.93. All are at full size before t reaches 1.
            const float own = std::clamp(2 * t - float(day) / dayCount, 0.f, 1.f);
            listRewards[day]->GetNode().SetLocalScale(engine::Eased(engine::Ease::OutBack, own));
        }
    };
    Animate({.duration = openingTime, .realTime = true}, step, [this] { EndOpenAnimation(); });
}

void DailyRewardManager::EndOpenAnimation()
{
    using enum DailyRewardStatus;
    const int today = ConfigDailyReward::dailyProgress;
    // With progress 2, days 0 and 1 are Expired, day 2 is Current and the rest are ToRetire.
    // Progress of 7 or more marks the whole week Expired, a negative one ToRetire.
    for (int day = 0; day < dayCount; ++day)
        listRewards[day]->Initialize(day == today ? Current : day < today ? Expired : ToRetire);
}

void DailyRewardManager::PressButton()
{
    // Stays disabled, so the prize can be collected once per opening; the particles follow after
    // 0.2 seconds and the close after 3.
    btRetirePrize->interactable = false;
    Invoke(&DailyRewardManager::StartParticles, particlesDelay);
    Invoke(&DailyRewardManager::CallCloseEvent, closeDelay);
}

void DailyRewardManager::StartParticles()
{
    particleCoins->StartEmission();
    // Gems fly only if today's reward has some.
    if (!onlyCoins) particleGems->StartEmission();
    prizes::PlaySound(prizes::winSound, audioSourceWin);
}
