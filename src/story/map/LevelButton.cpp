/*
 * Shows a city's state on its button and passes a press on to the map.
 */
#include "story/map/LevelButton.h"

#include "story/map/MapController.h"

namespace Rivak {

void LevelButton::SetActive(bool active, int activeStarsCount, bool isPassed)
{
    // The stars fill from the middle: a rating of 2 lights the middle and left ones, and an
    // unpassed city lights none.
    if (MiddleStar) MiddleStar->SetActive(isPassed && activeStarsCount > 0);
    if (LeftStar) LeftStar->SetActive(isPassed && activeStarsCount > 1);
    if (RightStar) RightStar->SetActive(isPassed && activeStarsCount > 2);
    button->interactable = Interactable = active || isPassed;
    // The map places the marker by this reference.
    if (active) MapController::Instance->activeButton = this;
    Lock->SetActive(!Interactable);
    imgUnlock->SetActive(Interactable);
}

void LevelButton::OnPressed()
{
    MapController::Instance->OnPressedLevelButton(numberLevel);
}

} // namespace Rivak
