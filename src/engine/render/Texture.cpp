/*
 * Keeps pictures as compressed PNG or JPEG bytes and learns their size from the header without
 * decoding. Both factories rely on SizeInHeader, where 0 by 0 stands for unreadable, and FromBytes
 * adds a trial decode whose pixels are dropped. Scaled therefore has to decode afresh on each
 * call.
 */
#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

namespace engine {
namespace {

constexpr int longestSide = 4096;

bool IsPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG");
}

unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    unsigned value = 0;
    // Reading past the end gives 0, so a truncated header ends up as a size that FromTrustedBytes
    // refuses.
    if (at + length <= bytes.size())
        for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
    return value;
}

glm::ivec2 SizeInHeader(std::string_view bytes)
{
    if (IsPng(bytes)) return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (!bytes.starts_with("\xFF\xD8")) return {0, 0};
    // A JPEG is a chain of segments; the start-of-frame one holds the size.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        // The length at `at + 2` counts itself but not the marker: a segment at 2 with length 16
        // leads to 2 + 2 + 16 = 20. A length of 0 still advances by 2, so the walk ends.
        const unsigned marker = BigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    return {0, 0};
}

} // namespace

std::shared_ptr<const Texture> Texture::FromTrustedBytes(std::string bytes)
{
    const glm::ivec2 size = SizeInHeader(bytes);
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > longestSide) return nullptr;
    return std::shared_ptr<const Texture>(new Texture(std::move(bytes), size));
}

std::shared_ptr<const Texture> Texture::FromBytes(std::string bytes)
{
    const std::shared_ptr<const Texture> texture = FromTrustedBytes(std::move(bytes));
    return texture && Bitmap::Decode(texture->bytes) ? texture : nullptr;
}

std::shared_ptr<const Texture> Texture::Scaled(int width, int height) const
{
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return nullptr;
    // The result passes the size check again, so a side above 4096 gives null.
    return FromTrustedBytes(
        bitmap->Resampled({0, 0, float(size.x), float(size.y)}, width, height).EncodePng());
}

std::string Texture::EncodePng() const
{
    return IsPng(bytes) ? bytes : Bitmap::Decode(bytes).value_or(Bitmap(1, 1)).EncodePng();
}

Sprite Sprite::Whole(std::shared_ptr<const Texture> texture)
{
    if (!texture) return {};
    const Rect region{0, 0, float(texture->Width()), float(texture->Height())};
    return {std::move(texture), region};
}

} // namespace engine
