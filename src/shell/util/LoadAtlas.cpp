/*
 * Joins path and name without adding a separator, then passes the folder to the loaders below.
 */
#include "shell/util/LoadAtlas.h"

#include "engine/scene/Node.h"
#include "shell/util/LoadSprFromAtlas.h"

void LoadAtlas::OnStart()
{
    spriteAtlas = pathAtlas + nameSprAtlas;
    for (const auto& loader : GetNode().GetAllInChildren<LoadSprFromAtlas>(true)) loader->Load(spriteAtlas);
}
