/*
 * Decodes, encodes and scales bitmaps whose pixels are four bytes each: blue, green, red, alpha.
 * Decoding and encoding go through SDL surfaces that SurfaceOver lays over a bitmap's own pixels.
 * Resampled asks Spans for the source pixels and weights of each result column and row, then sums
 * the rows into one line and the columns of that line into result pixels.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The source pixels that make one pixel of the result, along one axis.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Each result pixel covers step source pixels, but at least one, so enlarging blends neighbours.
// Four pixels into two give weights 0.5 and 0.5, starting at pixels 0 and 2; two into four give
// the second result pixel 0.75 of pixel 0 and 0.25 of pixel 1.
std::vector<Span> Spans(float start, float length, int sourceSize, int count)
{
    const float step = length / float(count);
    const float reach = std::max(step, 1.f) / 2;
    const float low = std::clamp(start, 0.f, float(sourceSize - 1));
    // At least one pixel stays between low and high, so to - from below is never zero, even for a
    // region outside the image.
    const float high = std::clamp(start + length, low + 1, float(sourceSize));
    std::vector<Span> spans(count);
    for (int i = 0; i < count; ++i) {
        const float center = std::clamp(start + (float(i) + 0.5f) * step, low, high);
        const float from = std::max(center - reach, low), to = std::min(center + reach, high);
        spans[i].first = int(from);
        for (float edge = std::floor(from); edge < to; ++edge)
            spans[i].weights.push_back((std::min(edge + 1, to) - std::max(edge, from)) / (to - from));
    }
    return spans;
}

} // namespace

// The surface does not own the pixels, so the bitmap must outlive it, and a blit into it writes to
// the bitmap.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap)
{
    return SdlPtr<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_BGRA32));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const SdlPtr<SDL_Surface> decoded(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(decoded->w, decoded->h);
    // Copies colour and alpha as they are instead of blending them with what the bitmap holds.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    // Room for pixels that do not compress at all.
    constexpr std::size_t overhead = 4096;
    // 100 by 100 pixels get 50000 + 100 + 4096 bytes, where the raw data takes 40000 and a filter
    // byte for each row.
    std::string bytes(pixels.size() * 5 + height + overhead, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    const bool saved = IMG_SavePNG_RW(SurfaceOver(*this).get(), stream, 0) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

// Colours are weighted by their alpha, so that what is invisible does not darken an edge. Plain floats
// and pointers keep this loop bearable in unoptimised builds too.
Bitmap Bitmap::Resampled(Rect region, int newWidth, int newHeight) const
{
    const std::vector<Span> columns = Spans(region.x, region.w, width, newWidth);
    const std::vector<Span> rows = Spans(region.y, region.h, height, newHeight);
    const int left = columns.front().first;
    const int used = columns.back().first + int(columns.back().weights.size()) - left;

    Bitmap result(newWidth, newHeight);
    std::vector<float> line(std::size_t(used) * 4);
    auto* out = reinterpret_cast<std::uint8_t*>(result.pixels.data());
    for (const Span& row : rows) {
        std::memset(line.data(), 0, line.size() * sizeof(float));
        int y = row.first;
        for (const float weight : row.weights) {
            const auto* in = reinterpret_cast<const std::uint8_t*>(&At(left, y++));
            for (float *sum = line.data(), *end = sum + line.size(); sum != end; sum += 4, in += 4) {
                const float alpha = weight * float(in[3]);
                for (int c = 0; c < 3; ++c) sum[c] += alpha * float(in[c]);
                sum[3] += alpha;
            }
        }
        for (const Span& column : columns) {
            float sum[4] = {};
            const float* in = line.data() + std::size_t(column.first - left) * 4;
            for (const float *weight = column.weights.data(), *end = weight + column.weights.size();
                 weight != end; ++weight)
                for (float& channel : sum) channel += *weight * *in++;
            // Dividing by the summed alpha undoes the weighting: an opaque pixel of value 255 and
            // a transparent one, half each, give colour 255 and alpha 127.
            for (int c = 0; c < 3; ++c) *out++ = sum[3] > 0 ? std::uint8_t(sum[c] / sum[3] + 0.49f) : 0;
            *out++ = std::uint8_t(sum[3] + 0.49f);
        }
    }
    return result;
}

} // namespace engine
