/*
 * Draws each command by copying a texture that was painted for it earlier, or paints one when none
 * fits. A raster is found again by comparing what it shows, its size in points and its scale. The
 * frame counter ties the steps together: it goes up first, marks what is used during the frame,
 * and then decides what is forgotten. Decoded pictures are kept apart from rasters, as they are
 * needed only while painting.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float sameScale = 0.002f; // as a fraction of the wanted one
// Beyond this misfit a raster is repainted rather than stretched.
constexpr float usableScale = 0.45f;
constexpr float longestSide = 8000;
constexpr std::size_t unusedPixelBudget = 1 << 20;
constexpr std::size_t mostRasters = 400;
constexpr int sourceLifetime = 30; // drawn frames
constexpr int atlasLifetime = 600;

Uint8 ToByte(float channel)
{
    return Uint8(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

bool IsPlainFill(const DrawCommand& command)
{
    const Surface* surface = std::get_if<Surface>(&command.what);
    // Equal to a surface built from its top colour alone, so it has no gradient, corners, border,
    // shadow or sheen.
    return surface && *surface == Surface{surface->top} && command.placement.angle == 0;
}

SDL_Rect Snapped(Rect rect)
{
    // At least one pixel each way, so that a hairline does not vanish.
    return {int(std::lround(rect.x)), int(std::lround(rect.y)), std::max(1, int(std::lround(rect.w))),
            std::max(1, int(std::lround(rect.h)))};
}

} // namespace

Bitmap Renderer::Photograph(const DrawList& list, int width, int height)
{
    Bitmap bitmap(width, height);
    // The surface draws straight into the bitmap's memory, so the bitmap has to be declared first
    // and outlive it.
    const SdlPtr<SDL_Surface> surface = SurfaceOver(bitmap);
    const SdlPtr<SDL_Renderer> software(SDL_CreateSoftwareRenderer(surface.get()));
    Renderer renderer(software.get());
    do {
        renderer.Draw(list);
    } while (renderer.IsRough());
    // Drawing may still be queued, and has to land before the pixels are read.
    SDL_RenderFlush(software.get());
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::Draw(const DrawList& list)
{
    ++frame;
    rough = false;
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    for (const DrawCommand& command : list) Draw(command);
    Forget();
}

void Renderer::Draw(const DrawCommand& command)
{
    const Placement& place = command.placement;
    const Vec2 extent = glm::abs(place.size * place.scale);
    // Skips what is less than half a pixel wide or high, or so faint that its alpha rounds to 0.
    if (!(std::min(extent.x, extent.y) >= 0.5f) || ToByte(command.tint.a) == 0) return;
    const SDL_Rect clip = Snapped(command.clip);
    SDL_RenderSetClipRect(target, &clip);

    // One colour in an upright rectangle needs no raster.
    if (IsPlainFill(command)) {
        const Color color = std::get<Surface>(command.what).top * command.tint;
        const SDL_Rect rect = Snapped(place.Bounds());
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        SDL_RenderFillRect(target, &rect);
        return;
    }

    // One scale serves both directions. The larger is taken, so the other direction is shrunk and
    // not blown up. The cap keeps the longest side at 8000 pixels: 5000 points at scale 2 are
    // painted at 1.6.
    const float scale = std::max(std::abs(place.scale.x), std::abs(place.scale.y));
    const Raster& raster =
        RasterFor(command, std::min(scale, longestSide / std::max(place.size.x, place.size.y)));
    Vec2 stretch = glm::abs(place.scale) / raster.scale;
    // A tiny difference is dropped, so that the copy is pixel for pixel and stays sharp.
    if (glm::length(stretch - 1.f) < 2 * sameScale) stretch = Vec2(1);
    // The margin is equal on all sides, so centring the whole raster also centres the thing
    // itself.
    const Vec2 size = Vec2(raster.size + 2 * raster.margin) * stretch;
    const SDL_Rect rect = Snapped({place.center.x - size.x / 2, place.center.y - size.y / 2, size.x, size.y});

    SDL_Texture* texture = raster.texture.get();
    SDL_SetTextureColorMod(texture, ToByte(command.tint.r), ToByte(command.tint.g), ToByte(command.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(command.tint.a));
    constexpr float upright = 0.05f; // degrees
    const int flip =
        (place.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (place.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    const bool isStraight = std::abs(place.angle) < upright && flip == 0;
    const bool covers = isStraight && raster.isOpaque && command.tint.a >= 1; // which is a plain copy
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL turns clockwise and the placement counter-clockwise, hence the negated angle below.
    if (isStraight)
        SDL_RenderCopy(target, texture, nullptr, &rect);
    else
        SDL_RenderCopyEx(target, texture, nullptr, &rect, -place.angle, nullptr, SDL_RendererFlip(flip));
}

Renderer::Raster& Renderer::RasterFor(const DrawCommand& command, float scale)
{
    // A raster at 1.5 where 2 is wanted is off by 0.25 and can be stretched; one at 1 is off by
    // 0.5 and cannot.
    const auto misfit = [scale](float other) { return std::abs(other / scale - 1); };
    Raster* nearest = nullptr;
    for (Raster& raster : rasters) {
        if (raster.points != command.placement.size || raster.what != command.what) continue;
        if (!nearest || misfit(raster.scale) < misfit(nearest->scale)) nearest = &raster;
    }
    if (nearest && misfit(nearest->scale) > sameScale) {
        // Something that is already in this frame at another size is a second one, not one that is growing.
        const bool settled = nearest->lastUsed == frame || nearest->stoodInFor == scale;
        if (settled || misfit(nearest->scale) > usableScale) {
            nearest = nullptr;
        } else {
            // If the next frame wants the same scale again, the size has stopped changing, and
            // this mark makes it paint a sharp raster.
            nearest->stoodInFor = scale;
            rough = true;
        }
    }
    // A list keeps its elements in place, so references to other rasters survive the addition.
    if (!nearest) nearest = &rasters.emplace_back(Paint(command, scale));
    nearest->lastUsed = frame;
    return *nearest;
}

Renderer::Raster Renderer::Paint(const DrawCommand& command, float scale)
{
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(command.placement.size * scale)), 1);
    Painter::Painted painted;
    if (const auto* surface = std::get_if<Surface>(&command.what))
        painted = Painter::Paint(*surface, size, scale);
    if (const auto* writing = std::get_if<Writing>(&command.what))
        painted = Painter::Paint(*writing, size, scale);
    if (const auto* picture = std::get_if<Picture>(&command.what))
        painted = Painter::Paint(*picture, SourceOf(picture->sprite), size, scale);

    const Bitmap& bitmap = painted.bitmap;
    // This format has the byte order of Bitmap::Pixel, so the rows go over unconverted.
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(target, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING,
                                                  bitmap.width, bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                      bitmap.width * int(sizeof(Bitmap::Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {command.what,     command.placement.size, scale, size, painted.margin,
            painted.isOpaque, std::move(texture)};
}

const Bitmap& Renderer::SourceOf(const Sprite& sprite)
{
    constexpr float atlasShare = 0.1f;
    const auto [entry, isNew] = sources.try_emplace(sprite.texture);
    Source& source = entry->second;
    // A picture that cannot be decoded becomes one invisible pixel, and is not tried again while
    // the entry lasts.
    if (isNew) source.bitmap = Bitmap::Decode(sprite.texture->Bytes()).value_or(Bitmap(1, 1));
    // A small region suggests that others will be cut from the same picture, so it is kept longer.
    // In a picture of 1024 by 1024 pixels, a region of 256 by 256 is about 6 percent and counts.
    source.isAtlas = sprite.region.w * sprite.region.h < atlasShare * float(source.bitmap.pixels.size());
    source.lastUsed = frame;
    return source.bitmap;
}

// Keeps what this frame used, and of the rest the latest that fit the budget.
void Renderer::Forget()
{
    std::erase_if(sources, [this](const auto& entry) {
        return frame - entry.second.lastUsed > (entry.second.isAtlas ? atlasLifetime : sourceLifetime);
    });
    // With the latest first, the running totals below drop the oldest. Rasters of this frame stay
    // whatever they cost, but they do count towards `mostRasters`.
    rasters.sort([](const Raster& a, const Raster& b) { return a.lastUsed > b.lastUsed; });
    std::size_t unusedPixels = 0, count = 0;
    rasters.remove_if([&](const Raster& raster) {
        ++count;
        if (raster.lastUsed == frame) return false;
        unusedPixels += std::size_t(raster.size.x) * raster.size.y;
        return unusedPixels > unusedPixelBudget || count > mostRasters;
    });
}

} // namespace engine
