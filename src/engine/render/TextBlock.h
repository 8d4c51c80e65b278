#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Color.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Font { Body, BodyBold, BodyBlack, BodyItalic, Title, TitleBold, TitleBlack };
enum class TextAlign { Left, Center, Right };

struct TextFormat {
    Font font = Font::Body;
    float size = 16; // points
    TextAlign align = TextAlign::Left;
    bool rich = false; // obey <size=N>, <color=#RRGGBB[AA]>, <b> and <i>
    float zoom = 1;    // multiplies every size, those of <size> tags too: how a label shrinks its text
};

// A text broken into lines, with every character placed. Lengths are in points from the top left of
// the block and do not depend on the scale at which it is drawn.
struct TextBlock {
    struct Glyph {
        char32_t character = 0;
        Font font = Font::Body;
        float size = 0;
        std::optional<Color> color; // set by a <color> tag
        float x = 0, baseline = 0, advance = 0;
        float lineTop = 0, lineHeight = 0;
    };

    std::vector<Glyph> glyphs; // one for each character outside tags, blanks and line feeds included
    Vec2 size{};               // the widest line by the height of all; an empty text is one line high
    int lines = 1;
    bool splitsWord = false; // a word was wider than the limit and had to be broken
};

// Breaks `text` at line feeds, and at blanks where a line would be wider than `maxWidth` (which may
// be infinite). Lines are aligned within the widest of them.
std::shared_ptr<const TextBlock> LayOutText(std::string_view text, const TextFormat& format, float maxWidth);

} // namespace engine
