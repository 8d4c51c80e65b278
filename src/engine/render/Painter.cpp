/*
 * Computes each pixel of a surface from its distance to the rounded outline, cuts pictures with
 * that same distance, and sums glyph masks into text. Alpha is straight in the results and
 * premultiplied only while the layers of a surface are stacked. The results are larger than the
 * size asked for by a margin on every side, except a plain opaque picture. Invisible pixels carry
 * a neighbouring or matching colour, since a linear filter would otherwise blend black into the
 * edges.
 */
#include "engine/render/Painter.h"

#include "engine/render/Fonts.h"

#include <algorithm>
#include <numbers>

namespace engine::Painter {
namespace {

// From the edge of a rounded rectangle about the origin; negative inside.
float Distance(float x, float y, Vec2 half, float radius)
{
    // How far the point lies beyond the centre of the nearest corner's arc. With half {50, 20} and
    // radius 10, the point (50, 0) gives 10 and -10, and so the distance 0, on the edge.
    const float outX = std::abs(x) - half.x + radius, outY = std::abs(y) - half.y + radius;
    return (outX > 0 && outY > 0 ? std::sqrt(outX * outX + outY * outY) : std::max(outX, outY)) - radius;
}

// The share of a pixel inside an edge at that distance from its centre, over a ramp one pixel
// wide: all at -0.5, half at 0, none at 0.5.
float Coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

// Lays `color` over a premultiplied `under`.
void Lay(Color& under, Color color, float coverage)
{
    const float alpha = color.a * coverage, kept = 1 - alpha;
    under = {color.r * alpha + under.r * kept, color.g * alpha + under.g * kept,
             color.b * alpha + under.b * kept, alpha + under.a * kept};
}

Bitmap::Pixel ToPixel(Color color)
{
    // The conversion to bytes cuts off the fraction, so the added half makes it round.
    return {color.b * 255 + 0.5f, color.g * 255 + 0.5f, color.r * 255 + 0.5f, color.a * 255 + 0.5f};
}

// x and y run from the centre of the surface, in pixels. The layers go from back to front: shadow,
// fill, sheen, border.
Bitmap::Pixel SurfacePixel(const Surface& surface, float x, float y, Vec2 half, float radius, float scale)
{
    const float distance = Distance(x, y, half, radius);
    const float inside = Coverage(distance);
    const float border = surface.borderWidth * scale;
    Color sum;
    if (surface.shadow.a > 0 && inside < 1) {
        const float blur = std::max(surface.shadowBlur * scale, 1.f);
        const float away = Distance(x, y - surface.shadowDrop * scale, half, radius);
        // The shadow has half its strength at its own outline and none from `blur` pixels outside
        // it.
        Lay(sum, surface.shadow, 1 - glm::smoothstep(-blur, blur, away));
    }
    const float down = std::clamp(y / (2 * half.y) + 0.5f, 0.f, 1.f);
    const Color &top = surface.top, &bottom = surface.bottom;
    Lay(sum,
        {glm::mix(top.r, bottom.r, down), glm::mix(top.g, bottom.g, down), glm::mix(top.b, bottom.b, down),
         glm::mix(top.a, bottom.a, down)},
        inside);
    // The outline inside the border, less the same outline moved down by one point, leaves a
    // sliver along the upper edge. Along the lower edge the difference is negative and is cut to
    // 0.
    if (surface.sheen.a > 0)
        Lay(sum, surface.sheen,
            std::max(0.f,
                     Coverage(distance + border) - Coverage(Distance(x, y - scale, half, radius) + border)));
    // The outline less the one shrunk by the border's width is a ring.
    if (border > 0) Lay(sum, surface.border, inside - Coverage(distance + border));
    // There is no alpha to divide by here, but the pixel still gets the colour that its visible
    // neighbours fade from.
    if (sum.a <= 0) return ToPixel(surface.shadow.a > 0 ? surface.shadow.WithAlpha(0) : top.WithAlpha(0));
    return ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
}

// An invisible pixel all round gives the edge something to fade into when the picture is turned.
Painted Bordered(const Bitmap& picture)
{
    Bitmap bordered(picture.width + 2, picture.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        Bitmap::Pixel* row = &bordered.At(0, y);
        // The clamp repeats the first and last rows into the border, which gives it their colours;
        // the alpha is cleared below.
        std::copy_n(&picture.At(0, std::clamp(y - 1, 0, picture.height - 1)), picture.width, row + 1);
        row[0] = {glm::u8vec3(row[1]), 0};
        row[picture.width + 1] = {glm::u8vec3(row[picture.width]), 0};
        if (y == 0 || y == bordered.height - 1)
            std::for_each_n(row, bordered.width, [](Bitmap::Pixel& pixel) { pixel.a = 0; });
    }
    return {std::move(bordered), 1};
}

} // namespace

Painted Paint(const Surface& surface, glm::ivec2 size, float scale)
{
    // Room for the shadow at its furthest: a blur of 8 and a drop of 4 at scale 2 give 1 + 24 = 25
    // pixels.
    const int margin =
        1 + (surface.shadow.a > 0 ? int((surface.shadowBlur + std::abs(surface.shadowDrop)) * scale) : 0);
    const Vec2 half = Vec2(size) / 2.f;
    const float radius = std::min({surface.radius * scale, half.x, half.y});
    Bitmap bitmap(size.x + 2 * margin, size.y + 2 * margin);

    // A row is symmetric, and does not change between its two ends.
    const int varying = 2 * margin + int(radius + surface.borderWidth * scale) + 2;
    for (int y = 0; y < bitmap.height; ++y) {
        Bitmap::Pixel pixel(0);
        Bitmap::Pixel *left = &bitmap.At(0, y), *right = &bitmap.At(bitmap.width - 1, y);
        // Works inwards from both ends, and the last pixel computed then fills the middle. With a
        // margin of 1, a radius of 10 and a border of 2 at scale 1, `varying` is 16, so 17 pixels
        // are computed for each row and the rest are copies.
        for (int x = 0; left <= right && x <= varying; ++x)
            *left++ = *right-- = pixel = SurfacePixel(surface, float(x - margin) + 0.5f - half.x,
                                                      float(y - margin) + 0.5f - half.y, half, radius, scale);
        if (left <= right) std::fill(left, right + 1, pixel);
    }
    return {std::move(bitmap), margin};
}

Painted Paint(const Picture& picture, const Bitmap& source, glm::ivec2 size, float scale)
{
    Bitmap bitmap = source.Resampled(picture.sprite.region, size.x, size.y);
    if (picture.cornerRadius <= 0 && picture.sweep >= 1) {
        // Only an opaque picture goes without a border, which lets the renderer copy it without
        // blending.
        const bool isOpaque =
            std::ranges::all_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a == 255; });
        return isOpaque ? Painted{std::move(bitmap), 0, true} : Bordered(bitmap);
    }

    const Vec2 half = Vec2(size) / 2.f;
    const float radius = std::min({picture.cornerRadius * scale, half.x, half.y});
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            const float x = float(column) + 0.5f - half.x, y = float(row) + 0.5f - half.y;
            // The angle as a fraction of a full turn: 0 straight up, 0.25 to the right, 0.5
            // straight down.
            const bool swept = picture.sweep >= 1 ||
                               0.5f + std::atan2(-x, y) / (2 * std::numbers::pi_v<float>) <= picture.sweep;
            std::uint8_t& alpha = bitmap.At(column, row).a;
            alpha = swept ? std::uint8_t(float(alpha) * Coverage(Distance(x, y, half, radius))) : 0;
        }
    }
    return Bordered(bitmap);
}

// Glyphs are drawn larger and averaged down, which places them between pixels; baselines stay on whole ones.
Painted Paint(const Writing& writing, glm::ivec2 size, float scale)
{
    constexpr float smallText = 36; // pixels
    float largest = 0;
    for (const TextBlock::Glyph& glyph : writing.block->glyphs)
        largest = std::max(largest, glyph.size * scale);
    // Fine pixels along each side of a real one, so small text averages 16 samples and large text
    // 4.
    const int fine = largest < smallText ? 4 : 2;
    // A quarter of the largest size leaves room for strokes that reach beyond the block.
    const int margin = 1 + int(largest / 4);

    Bitmap bitmap(size.x + 2 * margin, size.y + 2 * margin, ToPixel(writing.color.WithAlpha(0)));
    // Sixteen samples of 255 come to 4080, more than a byte holds.
    std::vector<std::uint16_t> sums(bitmap.pixels.size());
    for (const TextBlock::Glyph& glyph : writing.block->glyphs) {
        if (glyph.character <= U' ') continue;
        // The reference serves this glyph only, as the next call may empty the cache.
        const Fonts::Mask& mask = Fonts::Get().MaskOf(
            glyph.font, glyph.character, std::max(1, int(std::lround(glyph.size * scale * float(fine)))));
        // At scale 1 with 4 fine pixels, x = 10.3 becomes 41, which is 10.25. The baseline is
        // rounded to a whole pixel before it is multiplied.
        const int left = int(std::lround(glyph.x * scale * float(fine))) + margin * fine + mask.left;
        const int top = (int(std::lround(glyph.baseline * scale)) + margin) * fine + mask.top;
        const Color color = glyph.color.value_or(writing.color);
        const Bitmap::Pixel ink = ToPixel(color);
        const int firstX = std::max(0, -left), endX = std::min(mask.width, bitmap.width * fine - left);
        for (int y = std::max(0, -top); y < std::min(mask.height, bitmap.height * fine - top); ++y) {
            const std::uint8_t* coverage = &mask.coverage[std::size_t(y) * mask.width];
            for (int x = firstX; x < endX; ++x) {
                if (coverage[x] == 0) continue;
                const std::size_t at = std::size_t((top + y) / fine) * bitmap.width + (left + x) / fine;
                sums[at] += coverage[x];
                bitmap.pixels[at] = ink;
                // Neighbouring glyphs may add up in one pixel, so the average is capped at 255.
                bitmap.pixels[at].a = std::uint8_t(float(std::min(255, sums[at] / (fine * fine))) * color.a);
            }
        }
    }
    return {std::move(bitmap), margin};
}

} // namespace engine::Painter
