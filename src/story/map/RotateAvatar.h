#pragma once

#include "engine/ui/Kit.h"
#include "story/StoryPieces.h"

namespace Rivak {

// The player's marker: it stands on the current city and swings, while the face in it stays upright.
class RotateAvatar : public engine::Component {
public:
    engine::Ref<ui::Box> maskRect, containerStars;
    story::StarImages stars;
    bool topHalf = false; // hangs below its city

    void ShowStars(int nStars);
    void HideStars() { containerStars->SetActive(false); }

private:
    void OnStart() override { HideStars(); }
    void Update() override;

    float groupAngleZ = 0;
};

} // namespace Rivak
