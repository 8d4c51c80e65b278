/*
 * Each frame puts the marker on the active city, unless the map is moving it, and eases it towards
 * 0 or 180 degrees with a swing on top.
 */
#include "story/map/RotateAvatar.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "story/map/LevelButton.h"
#include "story/map/MapController.h"

#include <algorithm>
#include <cmath>

namespace Rivak {
namespace {

constexpr float turnRate = 2;
constexpr float swingDegrees = 5, swingRate = 2;

} // namespace

void RotateAvatar::ShowStars(int nStars)
{
    containerStars->SetActive(true);
    story::ShowStars(stars, nStars);
}

void RotateAvatar::Update()
{
    const auto map = MapController::Instance;
    if (!map || !map->activeButton) return;
    engine::Node& marker = GetNode();
    if (!map->isMoving) marker.SetPosition(map->activeButton->GetNode().Position());

    // The remainder is the shorter way round: from 350 to 0 it is 10, not -350. The clamp prevents
    // overshooting when a frame lasts over half a second.
    const float shortestTurn = std::remainder((topHalf ? 180.f : 0.f) - groupAngleZ, 360.f);
    groupAngleZ += shortestTurn * std::clamp(turnRate * engine::Time::Delta(), 0.f, 1.f);
    maskRect->GetNode().SetLocalAngles(-marker.LocalAngles());
    marker.SetLocalAngles(
        {0, 0, groupAngleZ + swingDegrees * float(std::sin(swingRate * engine::Time::Now()))});
}

} // namespace Rivak
