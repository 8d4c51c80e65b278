/*
 * Loads the picture at folder, slash, `nameSprite` into an image, and clears that sprite when
 * destroyed.
 */
#include "shell/util/LoadSprFromAtlas.h"

void LoadSprFromAtlas::Load(const std::string& spriteAtlas)
{
    img = GetNode().GetInChildren<ui::Image>();
    if (img) img->sprite = engine::LoadSprite(spriteAtlas + "/" + nameSprite);
}

void LoadSprFromAtlas::OnDestroy()
{
    if (img) img->sprite = {};
}
