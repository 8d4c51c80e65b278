/*
 * Finds packaged files by a path without extension and hands them out as text or sprites. Lookups
 * go through FindFile, starting from the folder of the current Resources. The Load functions also
 * record a failure in the shared set of missing paths, while the Find functions leave that to
 * their caller.
 */
#include "engine/resources/Resources.h"

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace fs = std::filesystem;

fs::path Resources::InstalledFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "briscola";
}

std::optional<fs::path> Resources::FindFile(std::string_view path)
{
    const std::optional<fs::path> stem = PathWithin(Get().folder, path);
    if (!stem) return std::nullopt;
    // The order decides when several files share a stem: a .png hides a .jpg.
    for (const char* extension : {".png", ".jpg", ".txt", ".json", ".ogg", ".ttf", ".html"}) {
        std::error_code ignored;
        if (fs::path file = stem->string() + extension; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::FindText(std::string_view path)
{
    const std::optional<fs::path> file = FindFile(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::string Resources::LoadText(std::string_view path)
{
    std::optional<std::string> text = FindText(path);
    if (!text) NoteMissing(path);
    return std::move(text).value_or("");
}

Sprite Resources::FindSprite(std::string_view path)
{
    // The map holds weak pointers and keeps no texture alive. While an owner remains the texture
    // is shared; after that the file is read again.
    std::weak_ptr<const Texture>& known = Get().textures[std::string(path)];
    std::shared_ptr<const Texture> texture = known.lock();
    if (!texture) known = texture = Texture::FromTrustedBytes(FindText(path).value_or(""));
    return Sprite::Whole(texture);
}

void Resources::NoteMissing(std::string_view what)
{
    if (Get().missing.emplace(what).second) spdlog::warn("Missing: {}", what);
}

Sprite LoadSprite(std::string_view path)
{
    Sprite sprite = Resources::FindSprite(path);
    if (!sprite) Resources::NoteMissing(path);
    return sprite;
}

} // namespace engine
