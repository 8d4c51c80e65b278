#pragma once

#include "engine/ui/Kit.h"
#include "story/StoryPieces.h"

#include <algorithm>
#include <vector>

namespace Rivak {

// One city of a map: locked, current or passed, with the stars of its opponents.
class LevelButton : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Box> Lock, imgUnlock;
    engine::Ref<ui::Box> LeftStar, MiddleStar, RightStar; // a rating of the whole city, which a map may lack
    engine::Ref<ui::Label> numberText;
    story::StarImages stars;
    std::vector<int> listStars; // 0 or 1 for each opponent, the boss last
    bool Interactable = false;
    int indexOnCurve = 0;
    int numberLevel = 0;

    void SetActive(bool active, int activeStarsCount, bool isPassed);
    void OnPressed();
    void ShowStars() { story::ShowStars(stars, GetTotStars()); }
    int GetTotStars() const { return int(std::ranges::count(listStars, 1)); }
};

} // namespace Rivak
