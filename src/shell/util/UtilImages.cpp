/*
 * Reads stored pictures and scales textures through the engine.
 */
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "shell/Util.h"

std::optional<std::string> Util::LoadImageFromFile(std::string_view name)
{
    // The extension is added here, so callers pass the bare name; the result is the file's
    // content, not a texture.
    return engine::DataFolder::Read(std::string(name) + ".png");
}

std::shared_ptr<const engine::Texture> Util::ScaleTexture(const engine::Texture& source, int width,
                                                          int height)
{
    return source.Scaled(width, height);
}
