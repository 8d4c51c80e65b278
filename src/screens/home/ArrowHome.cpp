/*
 * Plays a swiping hand over the carousel at intervals, and puts the next one off whenever the
 * player drags. Build defines the animation; OnEnable schedules it and OnDisable cancels it.
 */
#include "screens/home/ArrowHome.h"

#include "engine/ui/Kit.h"

namespace {

constexpr float firstHintDelay = 5;
constexpr float hintPeriod = 10;
constexpr float swipeTime = 1.5f;
constexpr float swipeReach = 70;
constexpr float handSize = 72;
constexpr float fadeFraction = 0.2f; // of the swipe, at each end

} // namespace

ArrowHome& ArrowHome::Build(ui::Parent parent, ui::Carousel& carousel)
{
    const auto area = ui::Stack(parent).Name("arrowHome").IgnoreTouches().Hidden();
    const auto hand = ui::Picture(area, "Items/hand").Size(handSize).Anchor(ui::anchor::Center);
    const auto swipe = [hand](float t) {
        // With t from 0 to 1, the hand fades in over the first fifth and out over the last: at t =
        // 0.1, alpha is 0.1 / 0.2 = 0.5.
        hand->alpha = std::min(1.f, std::min(t, 1 - t) / fadeFraction);
        // Above the middle, over the picture: the title is low on a short panel.
        hand.Node().SetOffset({swipeReach * (1 - 2 * engine::Eased(engine::Ease::InOut, t)), handSize / 2});
    };

    ArrowHome& arrow = area.Node().Add<ArrowHome>();
    arrow.carousel = carousel;
    arrow.hand = hand;
    arrow.animator = area.Node().Add<engine::Animator>();
    arrow.animator->Define("arrowHome", {{.duration = swipeTime}, swipe});
    return arrow;
}

void ArrowHome::OnEnable()
{
    // Keeps the hand invisible until the first hint, even if the last swipe was cut short.
    hand->alpha = 0;
    carousel->OnDragStart.Add(this, &ArrowHome::OnStartDrag);
    InvokeRepeating(&ArrowHome::PlayAnim, firstHintDelay, hintPeriod);
}

void ArrowHome::OnDisable()
{
    carousel->OnDragStart.RemoveAll(this);
    CancelInvoke(&ArrowHome::PlayAnim);
}

void ArrowHome::OnStartDrag()
{
    // Cancelled first, so that repeated drags don't pile up schedules; the next hint comes a full
    // period after the last drag.
    CancelInvoke(&ArrowHome::PlayAnim);
    InvokeRepeating(&ArrowHome::PlayAnim, hintPeriod, hintPeriod);
}
