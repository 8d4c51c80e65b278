#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace engine {

// A picture that never changes. It stays compressed; the renderer decodes it at the size it is drawn.
class Texture {
public:
    // A PNG or JPEG from outside. Null unless it decodes whole and has a sensible size.
    static std::shared_ptr<const Texture> FromBytes(std::string bytes);
    // Reads the size only. Null when there is none to read.
    static std::shared_ptr<const Texture> FromTrustedBytes(std::string bytes);

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    const std::string& Bytes() const { return bytes; }

    std::shared_ptr<const Texture> Scaled(int width, int height) const;
    std::string EncodePng() const;

private:
    Texture(std::string bytes, glm::ivec2 size) : bytes(std::move(bytes)), size(size) {}

    std::string bytes;
    glm::ivec2 size;
};

} // namespace engine
