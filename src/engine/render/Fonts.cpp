/*
 * Loads the typefaces on first use and answers two kinds of question about them, how wide a
 * character is and what its pixels look like. Measures are taken at one large fixed size and
 * returned as fractions of it, while masks are rendered at the exact pixel size asked for. Both
 * kinds of answer are cached, the measures for the life of the object and the masks until they
 * outgrow a budget.
 */
#include "engine/render/Fonts.h"

#include "engine/render/Sdl.h"
#include "engine/resources/Resources.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

constexpr int measuringSize = 512;
// Bytes of coverage, 2 MiB.
constexpr std::size_t maskBudget = 2 << 20;
constexpr std::array fileOf{"Lato-Regular",      "Lato-Bold",     "Lato-Black",    "Lato-Italic",
                            "Vollkorn-SemiBold", "Vollkorn-Bold", "Vollkorn-Black"};

} // namespace

Fonts::Fonts()
{
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

Fonts::~Fonts()
{
    for (const auto& [font, face] : faces) {
        TTF_CloseFont(face.measuring);
        TTF_CloseFont(face.drawing);
    }
    TTF_Quit();
}

Fonts::Face& Fonts::Open(Font font)
{
    if (const auto known = faces.find(font); known != faces.end()) return known->second;

    // The value of the font is an index into the file names, so both must keep the same order.
    const std::string path = std::string("Fonts/") + fileOf[std::size_t(font)];
    const auto open = [file = Resources::FindFile(path).value_or(""), &path] {
        TTF_Font* opened = TTF_OpenFont(file.c_str(), measuringSize);
        if (!opened) throw std::runtime_error("cannot open the resource " + path);
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        return opened;
    };
    // Two handles on the same file, because MaskOf changes the size of the drawing one and the
    // measures must stay at 512.
    return faces[font] = {open(), open()};
}

float Fonts::Advance(Font font, char32_t character)
{
    Face& face = Open(font);
    const auto [entry, isNew] = face.advances.try_emplace(character);
    int advance = 0;
    // A character that cannot be measured keeps the advance 0, and is not asked for again.
    if (isNew &&
        TTF_GlyphMetrics32(face.measuring, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = float(advance) / measuringSize;
    return entry->second;
}

float Fonts::Kerning(Font font, char32_t previous, char32_t character)
{
    Face& face = Open(font);
    const auto [entry, isNew] = face.kernings.try_emplace({previous, character});
    if (isNew)
        entry->second =
            float(TTF_GetFontKerningSizeGlyphs32(face.measuring, previous, character)) / measuringSize;
    return entry->second;
}

const Fonts::Mask& Fonts::MaskOf(Font font, char32_t character, int pixelSize)
{
    // Emptying comes before the lookup, so the mask returned stays valid until the next call.
    if (maskBytes > maskBudget) {
        masks.clear();
        maskBytes = 0;
    }
    const auto [entry, isNew] = masks.try_emplace({font, character, pixelSize});
    Mask& mask = entry->second;
    if (!isNew) return mask;

    TTF_Font* face = Open(font).drawing;
    TTF_SetFontSize(face, pixelSize);
    // In a shaded glyph a pixel's palette index is its coverage.
    const SdlPtr<SDL_Surface> glyph(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!glyph) return mask;
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // Rows count downwards, so a top above the baseline is negative.
    mask = {std::min(minX, 0), -std::max(TTF_FontAscent(face), maxY), glyph->w, glyph->h};
    for (int y = 0; y < glyph->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(glyph->pixels) + std::ptrdiff_t(y) * glyph->pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + glyph->w);
    }
    maskBytes += mask.coverage.size();
    return mask;
}

} // namespace engine
