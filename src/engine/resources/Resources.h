#pragma once

#include "engine/core/Current.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {

// The packaged resources, by path without extension. The `Load` forms note what they do not find; the
// `Find` forms are for look-ups that have a fall-back.
class Resources : public Current<Resources> {
public:
    explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}

    // What the build put beside the running program: "resources" and the local backend's content.
    static std::filesystem::path InstalledFolder();

    static std::optional<std::filesystem::path> FindFile(std::string_view path);
    static std::optional<std::string> FindText(std::string_view path);
    static std::string LoadText(std::string_view path);
    static Sprite FindSprite(std::string_view path);

    static void NoteMissing(std::string_view what);
    static const std::set<std::string>& Missing() { return Get().missing; }

private:
    std::filesystem::path folder;
    std::map<std::string, std::weak_ptr<const Texture>, std::less<>> textures;
    std::set<std::string> missing;
};

} // namespace engine
