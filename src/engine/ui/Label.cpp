/*
 * Lays a text out to fit its box and draws it. Measuring asks for the room the text needs at full
 * size; arranging then shrinks it step by step until it fits the area it got, and drawing uses the
 * block that this left behind. Setters that affect the layout go through `Changed`, which drops
 * the cached full-size block and invalidates the box.
 */
#include "engine/ui/Label.h"

#include "engine/text/Utf8.h"

namespace ui {

using namespace engine;

namespace {

constexpr float leastZoom = 0.55f;
constexpr float leastZoomBeforeEllipsis = 0.8f;
constexpr float zoomStep = 0.05f;
constexpr float tolerance = 0.5f;
constexpr float shadowDrop = 0.06f; // of the font size

} // namespace

void Label::SetText(std::string newText)
{
    if (text == newText) return;
    text = std::move(newText);
    Changed();
}

void Label::SetStyle(TextStyle newStyle)
{
    style = newStyle;
    Changed();
}

void Label::SetFontSize(float points)
{
    style.size = points;
    Changed();
}

void Label::SetAlign(TextAlign newAlign)
{
    align = newAlign;
    Changed();
}

void Label::SetWrap(Wrap newWrap)
{
    wrap = newWrap;
    Changed();
}

void Label::SetRich(bool isRich)
{
    rich = isRich;
    Changed();
}

void Label::Changed()
{
    // `block` is kept, so the old layout may still be drawn until the next `ArrangeContent`.
    unwrapped.reset();
    Invalidate();
}

Label::Block Label::LayOut(std::string_view shown, float zoom, float maxWidth) const
{
    // The tolerance keeps a box of exactly the measured width from wrapping through rounding. The
    // other modes break only at the text's own newlines.
    return LayOutText(shown, {style.font, style.size, align, rich, zoom},
                      wrap == Wrap::Lines ? maxWidth + tolerance : Unbounded);
}

Label::Block Label::AtFullSize(float maxWidth)
{
    if (!unwrapped) unwrapped = LayOut(text, 1, Unbounded);
    if (wrap != Wrap::Lines || unwrapped->size.x <= maxWidth + tolerance) return unwrapped;
    return LayOut(text, 1, maxWidth);
}

Label::Measured Label::MeasureContent(float maxWidth)
{
    // Must come first, since it fills `unwrapped` for the next line. A text 300 wide with 200
    // allowed asks for a width of 200 and, if it wraps, the height of its wrapped lines.
    const Vec2 needed = AtFullSize(maxWidth)->size;
    return {{std::min(unwrapped->size.x, maxWidth), needed.y}, needed.y};
}

void Label::ArrangeContent(Rect area)
{
    const auto fits = [&] {
        return block->size.x <= area.w + tolerance && block->size.y <= area.h + tolerance;
    };
    const float least = wrap == Wrap::Ellipsis ? leastZoomBeforeEllipsis : leastZoom;
    float zoom = 1;
    block = AtFullSize(area.w);
    // A word is better small than broken, but no size mends a line that is one endless word.
    const bool mendsSplit = block->splitsWord && !LayOut(text, least, area.w)->splitsWord;
    // Half a step of slack absorbs rounding in the repeated subtraction: the zoom goes from 1 to
    // 0.8 in at most four steps for `Ellipsis`, and to 0.55 in at most nine otherwise.
    while ((!fits() || (mendsSplit && block->splitsWord)) && zoom > least + zoomStep / 2) {
        zoom -= zoomStep;
        block = LayOut(text, zoom, area.w);
    }
    // A text with a newline is cut even if it fits, as this mode shows one line.
    if (wrap == Wrap::Ellipsis && (!fits() || block->lines > 1)) block = Shortened(zoom, area.w);
    overflows = !text.empty() && !fits();
}

Label::Block Label::Shortened(float zoom, float maxWidth) const
{
    const float room = maxWidth - LayOut("…", zoom, Unbounded)->size.x;
    const Block firstLine = LayOut(text.substr(0, text.find('\n')), zoom, Unbounded);
    // Counts the glyphs that end before the ellipsis has to begin. If the ellipsis alone is too
    // wide, none are kept and only "…" remains.
    const auto kept = std::ranges::count_if(
        firstLine->glyphs, [&](const TextBlock::Glyph& glyph) { return glyph.x + glyph.advance <= room; });
    return LayOut(Utf8::Left(text, kept) + "…", zoom, Unbounded);
}

void Label::Draw(const Appearance& appearance, DrawList& list)
{
    Box::Draw(appearance, list);
    if (!block || text.empty()) return;

    const Rect area = ContentArea();
    // Negative when the text overflows: a centred block of 120 in an area of 100 starts at -10 and
    // spills equally on both sides.
    const Vec2 spare = area.Size() - block->size;
    const float lead = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare.x / 2 : spare.x;
    const Rect place{area.x + lead, area.y + spare.y / 2, block->size.x, block->size.y};
    if (style.shadow.a > 0 && !rich) {
        const Rect below{place.x, place.y + style.size * shadowDrop, place.w, place.h};
        list.push_back(appearance.Part(below).Command(Writing{block, style.shadow}));
    }
    list.push_back(appearance.Part(place).Command(Writing{block, style.color}));
}

} // namespace ui
