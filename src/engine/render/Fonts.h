#pragma once

#include "engine/core/Current.h"
#include "engine/render/TextBlock.h"

#include <array>
#include <map>

struct _TTF_Font;

namespace engine {

// The packaged typefaces. Measures are fractions of the font size and are not hinted, so that a text has the
// same shape at every scale.
class Fonts : public Current<Fonts> {
public:
    // A glyph's coverage, and where its top left lies from the pen on the baseline.
    struct Mask {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    Fonts();
    ~Fonts();

    float Advance(Font font, char32_t character);
    float Kerning(Font font, char32_t previous, char32_t character);
    const Mask& MaskOf(Font font, char32_t character, int pixelSize);

private:
    struct Face {
        _TTF_Font* measuring = nullptr;
        _TTF_Font* drawing = nullptr;
        std::map<char32_t, float> advances;
        std::map<std::pair<char32_t, char32_t>, float> kernings;
    };

    Face& Open(Font font);

    std::map<Font, Face> faces;
    std::map<std::tuple<Font, char32_t, int>, Mask> masks;
    std::size_t maskBytes = 0;
};

} // namespace engine
