/*
 * Moves the avatar of the current story map from the highest passed level to the one after it,
 * then enables that next level's button and releases the movement flag.
 */
#include "harness/TestMap.h"

#include "story/map/MapController.h"

using Rivak::MapController;

void TestMap::NextStep()
{
    const auto map = MapController::Instance;
    if (!map || map->isMoving || map->isZooming) return;
    map->MoveAvatar(MapController::topPassedLevel, MapController::topPassedLevel + 1,
                    engine::Bind(this, &TestMap::Callback));
}

void TestMap::Callback()
{
    MapController::Instance->SetButtonActive(MapController::topPassedLevel + 1, true, true);
    MapController::Instance->isMoving = false;
}
