/*
 * Subtracts `offset` from the depth of each drawable found at start.
 */
#include "shell/util/SortingLayerObjectsChild.h"

#include "engine/world/Camera.h"

void SortingLayerObjectsChild::OnStart()
{
    for (const auto& drawable : GetNode().GetAllInChildren<engine::Drawable>()) drawable->depth -= offset;
}
