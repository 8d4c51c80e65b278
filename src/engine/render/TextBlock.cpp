/*
 * Turns a string, with style tags if the format allows them, into glyphs that each have a font,
 * size and position. Shape resolves the tags and measures the advances, LineLength cuts the glyphs
 * into lines, and LayOutText places them from the top down and then aligns them. Lines are spans
 * into the block's own glyphs, so that vector must not change its length once they are made.
 */
#include "engine/render/TextBlock.h"

#include "engine/render/Fonts.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Glyph = TextBlock::Glyph;

constexpr float lineHeight = 1.28f; // of the font size
constexpr float ascent = 0.98f;
// Limits the sizes given in tags, before the zoom.
constexpr float largestSize = 200;

std::optional<Color> ParseColor(std::string_view text)
{
    std::uint32_t value = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ec != std::errc())
        return std::nullopt;
    // With eight digits the last two are the alpha: #FF000080 is red at 128/255.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
}

// Opens or closes a style. False for anything that is no tag of ours, which is then shown as it stands.
bool ApplyTag(std::string_view tag, float zoom, std::vector<Glyph>& styles)
{
    // A closing tag ends the style opened last, whichever that was. The first entry is the
    // format's own style and stays, so there is one to go back to.
    if (tag == "/size" || tag == "/color" || tag == "/b" || tag == "/i") {
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    // Starts from the current style, so nested tags add up.
    Glyph style = styles.back();
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (const auto size = tag.starts_with("size=") ? ParseNumber<int>(value) : std::nullopt)
        style.size = std::clamp(float(*size), 1.f, largestSize) * zoom;
    else if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt)
        style.color = color;
    else if (tag == "b")
        style.font = style.font >= Font::Title ? Font::TitleBlack : Font::BodyBold;
    else if (tag == "i")
        style.font = Font::BodyItalic;
    else
        return false;
    styles.push_back(style);
    return true;
}

std::vector<Glyph> Shape(std::string_view text, const TextFormat& format)
{
    const std::u32string characters = Utf8::Decode(text);
    std::vector<Glyph> styles{{.font = format.font, .size = format.size * format.zoom}};
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::size_t end =
            format.rich && characters[i] == U'<' ? characters.find(U'>', i) : characters.npos;
        // A tag that is not recognised falls through, and its characters become glyphs from the
        // '<' on.
        if (end != characters.npos &&
            ApplyTag(Utf8::Encode(characters.substr(i + 1, end - i - 1)), format.zoom, styles)) {
            i = end;
            continue;
        }
        Glyph glyph = styles.back();
        glyph.character = characters[i];
        // Control characters keep an advance of 0. A line feed still becomes a glyph, because
        // LineLength breaks on it.
        if (glyph.character >= U' ')
            glyph.advance = Fonts::Get().Advance(glyph.font, glyph.character) * glyph.size;
        // Kerning goes into the advance of the glyph before, which moves this one and all that
        // follow on the line.
        if (!glyphs.empty() && glyphs.back().character > U' ' && glyph.character > U' ')
            glyphs.back().advance +=
                Fonts::Get().Kerning(glyph.font, glyphs.back().character, glyph.character) * glyph.size;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// How many of `glyphs` go on the first line.
std::size_t LineLength(std::span<const Glyph> glyphs, float maxWidth, bool& splitsWord)
{
    float width = 0;
    std::size_t afterBlank = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The line feed belongs to the line it ends.
        if (glyphs[i].character == U'\n') return i + 1;
        width += glyphs[i].advance;
        if (glyphs[i].character == U' ') {
            // A blank never causes a break, so blanks may hang over the edge.
            afterBlank = i + 1;
        } else if (width > maxWidth && i > 0) {
            // With a limit of 10 and glyphs 3 wide, "ab cd" overflows at the c and breaks after
            // the blank, at 3. Without a blank the word itself is split. The first glyph is
            // accepted at any width, so every line takes at least one and the loop in LayOutText
            // ends.
            splitsWord = splitsWord || afterBlank == 0;
            return afterBlank > 0 ? afterBlank : i;
        }
    }
    return glyphs.size();
}

} // namespace

std::shared_ptr<const TextBlock> LayOutText(std::string_view text, const TextFormat& format, float maxWidth)
{
    auto block = std::make_shared<TextBlock>();
    block->glyphs = Shape(text, format);

    std::vector<std::pair<std::span<Glyph>, float>> lines; // each with its width, blanks at the end aside
    for (std::span<Glyph> rest = block->glyphs; !rest.empty();
         rest = rest.subspan(lines.back().first.size())) {
        const std::span<Glyph> line = rest.first(LineLength(rest, maxWidth, block->splitsWord));
        // The largest glyph sets the height and baseline for its whole line.
        const float size = std::ranges::max(line, {}, &Glyph::size).size;
        float pen = 0, width = 0;
        for (Glyph& glyph : line) {
            glyph.x = std::exchange(pen, pen + glyph.advance);
            glyph.lineTop = block->size.y;
            glyph.lineHeight = size * lineHeight;
            glyph.baseline = glyph.lineTop + size * ascent;
            if (glyph.character > U' ') width = pen;
        }
        lines.emplace_back(line, width);
        block->size = {std::max(block->size.x, width), block->size.y + size * lineHeight};
    }
    // Empty text, or text that ends in a line feed, has one more line without glyphs: "a" and a
    // line feed make 2 lines.
    const bool endsInEmptyLine = block->glyphs.empty() || block->glyphs.back().character == U'\n';
    if (endsInEmptyLine) block->size.y += format.size * format.zoom * lineHeight;
    block->lines = int(lines.size()) + endsInEmptyLine;

    // The share of the free width that goes before the line: one of 60 centred in a block of 100
    // moves by 20. This has to wait until the widest line is known.
    const float lead = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? 0.5f : 1;
    for (const auto& [line, width] : lines)
        for (Glyph& glyph : line) glyph.x += (block->size.x - width) * lead;
    return block;
}

} // namespace engine
