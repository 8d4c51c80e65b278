/*
 * Edits text that is kept as decoded characters, so the caret is a plain index between them. Keys
 * and typed text change the characters, and `Edited` then moves the caret and raises the event;
 * `MoveCaret` also invalidates the layout. `ArrangeContent` turns the text into a block and
 * scrolls to the caret. Caret positions are read from that block, so taps and keys lay out first.
 * The stage holds the one focused field, which alone blinks.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Theme.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

constexpr float blinkTime = 0.53f;
constexpr float caretWidth = 1.5f;
constexpr TextFormat format{theme::onPaper.font, theme::onPaper.size};

} // namespace

void InputField::OnAttach()
{
    blocksTouches = true;
    surface = theme::field;
}

std::string InputField::Text() const
{
    return Utf8::Encode(characters);
}

void InputField::SetText(std::string_view text)
{
    std::u32string decoded = Utf8::Decode(text);
    if (characterLimit > 0) decoded = decoded.substr(0, characterLimit);
    // Setting the same text again raises no event and leaves the caret where it is.
    if (decoded == characters) return;
    characters = std::move(decoded);
    caret = characters.size();
    Edited();
}

void InputField::SetPlaceholder(std::string text)
{
    placeholder = std::move(text);
    Invalidate();
}

bool InputField::IsFocused() const
{
    return Stage::Get().focusedField == this;
}

void InputField::Activate()
{
    if (IsFocused()) return;
    // The previous field must go first: its `Deactivate` clears the stage's focus and raises its
    // `OnEndEdit`.
    if (const Ref<InputField> previous = Stage::Get().focusedField) previous->Deactivate();
    // Set before `MoveCaret`, which starts the blinking only for a focused field.
    Stage::Get().focusedField = this;
    MoveCaret(characters.size());
}

void InputField::Deactivate()
{
    if (!IsFocused()) return;
    // Cleared before the event, so a listener finds the field unfocused and a nested `Deactivate`
    // returns at once.
    Stage::Get().focusedField = nullptr;
    CancelInvoke(&InputField::Blink);
    OnEndEdit.Raise(Text());
}

void InputField::OnRelease(Vec2 point, bool tapped)
{
    if (!tapped) return;
    Activate();
    // Activating may have invalidated the layout, and the search below needs a current block and
    // scroll.
    LayOutNow();
    // The point counts up from the pivot; the block counts down from its top left, so y is flipped
    // on the next line.
    const Vec2 fromBottomLeft = point + GetLayout().pivot * Size();
    MoveCaret(IndexNear(Vec2(fromBottomLeft.x, Size().y - fromBottomLeft.y) - BlockCorner()));
}

bool InputField::OnKey(Key key)
{
    LayOutNow();
    const Rect at = CaretRect(caret);
    switch (key) {
    case Key::Enter:
        if (multiLine) {
            Insert("\n");
        } else {
            OnSubmit.Raise(Text());
            Deactivate();
        }
        break;
    case Key::Back: Deactivate(); break;
    case Key::Backspace:
        if (caret > 0) Erase(caret - 1);
        break;
    case Key::Delete: Erase(caret); break;
    // Subtracts 0 at the start, where an unsigned index would wrap round to the end.
    case Key::Left: MoveCaret(caret - (caret > 0)); break;
    case Key::Right: MoveCaret(caret + 1); break;
    // Aims one line height above the caret's middle and takes the nearest position there.
    case Key::Up: MoveCaret(IndexNear(at.Center() - Vec2(0, at.h))); break;
    case Key::Down: MoveCaret(IndexNear(at.Center() + Vec2(0, at.h))); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(characters.size()); break;
    default: return false;
    }
    return true;
}

void InputField::Insert(std::string_view typed)
{
    const std::size_t before = characters.size();
    for (char32_t character : Utf8::Decode(typed)) {
        if (character == U'\t' || (character == U'\n' && !multiLine)) character = U' ';
        const bool isControl = character < U' ' && character != U'\n';
        const bool isFull = characterLimit > 0 && int(characters.size()) >= characterLimit;
        if (!isControl && !isFull) characters.insert(caret++, 1, character);
    }
    // Characters are only added here, so an equal size means that all were dropped and nothing
    // changed.
    if (characters.size() != before) Edited();
}

void InputField::Erase(std::size_t index)
{
    if (index >= characters.size()) return;
    characters.erase(index, 1);
    caret = index;
    Edited();
}

void InputField::Edited()
{
    MoveCaret(caret);
    OnValueChanged.Raise(Text());
}

void InputField::MoveCaret(std::size_t index)
{
    caret = std::min(index, characters.size());
    // Each move shows the caret and restarts the blink, so it stays visible while typing.
    caretShown = true;
    CancelInvoke(&InputField::Blink);
    if (IsFocused()) InvokeRepeating(&InputField::Blink, blinkTime, blinkTime);
    Invalidate();
}

Rect InputField::CaretRect(std::size_t index) const
{
    if (!block || block->glyphs.empty()) return {0, 0, caretWidth, block ? block->size.y : 0};
    // Character indices serve as glyph indices, which relies on the block having one glyph for
    // each character, in order.
    if (index < block->glyphs.size()) {
        const TextBlock::Glyph& next = block->glyphs[index];
        return {next.x, next.lineTop, caretWidth, next.lineHeight};
    }
    const TextBlock::Glyph& last = block->glyphs.back();
    // After a final line break the caret belongs on the next line, which has no glyph yet to take
    // a position from.
    if (last.character == U'\n') return {0, last.lineTop + last.lineHeight, caretWidth, last.lineHeight};
    return {last.x + last.advance, last.lineTop, caretWidth, last.lineHeight};
}

std::size_t InputField::IndexNear(Vec2 blockPoint) const
{
    // The line counts before the place on it.
    const auto distance = [&](std::size_t index) {
        const Vec2 away = glm::abs(CaretRect(index).Center() - blockPoint);
        // Pairs compare their first members first, so a closer line wins however far along it the
        // caret would be.
        return std::pair(away.y, away.x);
    };
    std::size_t nearest = 0;
    for (std::size_t index = 1; index <= characters.size(); ++index)
        if (distance(index) < distance(nearest)) nearest = index;
    return nearest;
}

Vec2 InputField::BlockCorner() const
{
    const Rect area = ContentArea();
    return Vec2(area.x, multiLine ? area.y : area.Center().y - block->size.y / 2) - scroll;
}

void InputField::ArrangeContent(Rect area)
{
    const float width = multiLine ? area.w : Unbounded; // NOLINT(bugprone-narrowing-conversions): infinity
    block = LayOutText(Text(), format, width);
    placeholderBlock = LayOutText(placeholder, format, width);

    // Scroll no further than keeps the caret in view.
    const Rect at = CaretRect(caret);
    const Vec2 caretEnd{at.x + at.w, at.y + at.h};
    // Scrolls back if the caret lies before the view, or if room would be left empty after the
    // text.
    scroll = glm::min(scroll, glm::min(Vec2(at.x, at.y), block->size - area.Size()));
    // Runs last so that the caret's end and the lower bound of 0 win: a caret at 200 in an area
    // 100 wide needs 201.5 - 100 = 101.5.
    scroll = glm::max(scroll, glm::max(caretEnd - area.Size(), Vec2(0)));
    (multiLine ? scroll.x : scroll.y) = 0;
}

void InputField::Draw(const Appearance& appearance, DrawList& list)
{
    Box::Draw(appearance, list);
    if (!block) return;

    const Rect area = ContentArea();
    Appearance inside = appearance;
    // Wider than the content by a caret's width on either side, so a caret at the edge is not cut
    // off.
    const Rect window{area.x - caretWidth, caretWidth, area.w + 2 * caretWidth, Size().y - 2 * caretWidth};
    inside.clip = inside.clip.Intersection(appearance.Part(window).placement.Bounds());

    const Vec2 corner = BlockCorner();
    const Writing writing =
        characters.empty() ? Writing{placeholderBlock, theme::inkFaint} : Writing{block, theme::ink};
    list.push_back(
        inside.Part({corner.x, corner.y, writing.block->size.x, writing.block->size.y}).Command(writing));
    if (IsFocused() && caretShown) {
        const Rect at = CaretRect(caret);
        list.push_back(
            inside.Part({corner.x + at.x, corner.y + at.y, at.w, at.h}).Command(Surface{theme::red}));
    }
}

} // namespace ui
