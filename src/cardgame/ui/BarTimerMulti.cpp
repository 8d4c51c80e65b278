/*
 * Counts down a side's thinking time in steps of a tenth of a second, drawing what is left as a
 * bar. Indicate shows the bar and starts it afresh; when the time is used up, the match manager is
 * told to throw for the side that the bar belongs to.
 */
#include "cardgame/ui/BarTimerMulti.h"

#include "cardgame/match/GameManagerBriscola.h"

namespace {

constexpr float STEP_TIME = 0.1f;
constexpr float TIME_FOR_AUTO_THROW_PLAYER = 15, TIME_FOR_AUTO_THROW_FOE = 22;
// The bar turns red with 4.5 seconds left for the player and 6.6 for the foe.
constexpr float hurry = 0.3f; // of the time; from here on the bar is red
constexpr float width = 124;
constexpr engine::Surface urgent{.top = theme::redLight, .bottom = theme::red, .radius = theme::round};

} // namespace

BarTimerMulti& BarTimerMulti::Build(ui::Parent parent, TYPE_PLAYER typePlayer)
{
    const auto column = ui::Column(parent, theme::gapTiny).Name("timer").Width(width).Hidden();
    BarTimerMulti& bar = column.Node().Add<BarTimerMulti>();
    bar.typePlayer = typePlayer;
    bar.text = ui::Text(column, theme::overline).TextColor(theme::brassLight).Centered().OneLine();
    bar.slider = ui::ProgressBar(column);
    return bar;
}

void BarTimerMulti::Indicate(bool active)
{
    // During a replay the bar stays just as it was, shown or hidden.
    if (GameManagerBriscola::instance && GameManagerBriscola::instance->IsRecoveringHistory()) return;
    SetActive(active);
    if (active) StartTimer();
}

void BarTimerMulti::StartTimer()
{
    // Cancelling first keeps a restart from leaving two repeating calls that would count twice as
    // fast.
    StopTimer();
    slider->SetValue(1);
    counter = 0;
    InvokeRepeating(&BarTimerMulti::UpdateSlider, 0, STEP_TIME);
}

void BarTimerMulti::UpdateSlider()
{
    const float limit =
        typePlayer == TYPE_PLAYER::PLAYER ? TIME_FOR_AUTO_THROW_PLAYER : TIME_FOR_AUTO_THROW_FOE;
    // With a limit of 15 the first call gives 1, the 75th step gives 0.5, and the value drops
    // below 0 just after 15 seconds.
    const float left = (limit - STEP_TIME * float(counter++)) / limit;
    slider->SetValue(left);
    slider->filling = left < hurry ? urgent : theme::filling;
    if (left >= 0) return;

    // Stopped before the throw, so that a timer started again during the throw is not cancelled
    // afterwards.
    StopTimer();
    if (typePlayer == TYPE_PLAYER::FOE)
        GameManagerBriscola::instance->AutomaticThrowFoe();
    else
        GameManagerBriscola::instance->AutomaticThrowPlayer();
}
