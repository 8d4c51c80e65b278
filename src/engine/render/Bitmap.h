#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory, row by row from the top, with straight alpha.
struct Bitmap {
    using Pixel = glm::u8vec4; // blue, green, red, alpha: the order that screens take without conversion

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0))
        : width(width), height(height), pixels(std::size_t(width) * height, fill)
    {
    }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    // From PNG or JPEG; nothing for anything else.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    // `region` at another size: averaged where it shrinks, interpolated where it grows.
    Bitmap Resampled(Rect region, int newWidth, int newHeight) const;
};

} // namespace engine
