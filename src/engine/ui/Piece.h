/*
 * Wraps a `Ref` with setters that change the widget it points to and then return the handle, so
 * that calls can be chained. Layout setters write one field through `With`; the others run a small
 * function on the widget through `Do`. The setters are const because the handle itself never
 * changes. They apply at once and in order, so the last write to a field wins. Setters for labels,
 * images or buttons compile only where they are called on a widget that has the members they use.
 */
#pragma once

#include "engine/ui/Box.h"

namespace ui {

// A handle to a widget that a view is putting together. Its setters chain, and it is stored as a plain `Ref`.
template <class T>
class Piece : public Ref<T> {
public:
    using Ref<T>::Ref;
    // Not explicit, so a plain `Ref` can be passed or returned where a `Piece` is expected. A
    // `Piece` adds no data, so storing it as a `Ref` loses only the setters.
    Piece(const Ref<T>& widget) : Ref<T>(widget) {}

    engine::Node& Node() const { return (*this)->GetNode(); }

    // Its size.
    Piece Width(float points) const { return With(&Layout::width, points); }
    Piece Height(float points) const { return With(&Layout::height, points); }
    Piece Size(float width, float height) const { return Width(width).Height(height); }
    Piece Size(float side) const { return Size(side, side); }
    Piece MinWidth(float points) const { return With(&Layout::minWidth, points); }
    Piece MinHeight(float points) const { return With(&Layout::minHeight, points); }
    Piece MaxWidth(float points) const { return With(&Layout::maxWidth, points); }
    Piece MaxHeight(float points) const { return With(&Layout::maxHeight, points); }
    Piece Aspect(float widthOverHeight) const { return With(&Layout::aspect, widthOverHeight); }
    Piece Grow(float share = 1) const { return With(&Layout::grow, share); }
    // Also overwrites an earlier `MinHeight`: `MinHeight(40).Shrink()` may shrink to 0.
    Piece Shrink(float leastHeight = 0) const { return With(&Layout::shrinks, true).MinHeight(leastHeight); }

    // Its place.
    Piece AlignSelf(ui::Align align) const { return With(&Layout::alignSelf, align); }
    Piece Margin(Insets insets) const { return With(&Layout::margin, insets); }
    // Each value counts on both sides: `Margin(8, 4)` takes up 16 points across and 8 down.
    Piece Margin(float across, float down) const { return Margin({across, down, across, down}); }
    Piece Pivot(Vec2 point) const { return With(&Layout::pivot, point); }
    Piece FillParent() const { return With(&Layout::fillsParent, true); }
    // Outside the flow, with its own `point` on the parent's, then moved by `offset` (y up).
    Piece Anchor(Vec2 point, Vec2 offset = Vec2(0)) const
    {
        // Written even when no offset is given, so anchoring again clears an earlier one.
        // `Anchor(anchor::TopRight, {-10, -10})` puts the top right corner 10 points in from that
        // of the parent's padded area.
        Node().SetOffset(offset);
        // Replaces an earlier `Pivot`. A `Pivot` called afterwards puts a different point of the
        // box on the anchor.
        return With(&Layout::anchor, point).Pivot(point);
    }
    // Anchored and as wide as the parent; for `anchor::Top`, `Center` and `Bottom`.
    Piece Dock(Vec2 point) const { return Anchor(point).With(&Layout::spansWidth, true); }

    // Its children.
    Piece AsRow(float gap = 0) const
    {
        // Sets the alignment and the gap too, so `Align` and `Gap` must come after it to have an
        // effect. `ui::` is needed because the method `Align` hides the enum inside this class.
        return With(&Layout::flow, Flow::Row).Align(ui::Align::Center).Gap(gap);
    }
    Piece AsColumn(float gap = 0) const
    {
        return With(&Layout::flow, Flow::Column).Align(ui::Align::Stretch).Gap(gap);
    }
    Piece AsGrid(int columns, float gap = 0) const
    {
        // Leaves the alignment as it was, unlike `AsRow` and `AsColumn`.
        return With(&Layout::flow, Flow::Grid).With(&Layout::columns, columns).Gap(gap);
    }
    Piece Gap(float points) const { return With(&Layout::gap, points); }
    Piece Padding(Insets insets) const { return With(&Layout::padding, insets); }
    Piece Padding(float across, float down) const { return Padding({across, down, across, down}); }
    Piece Padding(float points) const { return Padding(points, points); }
    Piece SafeArea() const { return With(&Layout::avoidsNotch, true); }
    Piece Align(ui::Align align) const { return With(&Layout::align, align); }
    Piece Justify(ui::Justify justify) const { return With(&Layout::justify, justify); }

    // Any box.
    Piece Name(std::string name) const
    {
        return Do([&](T&) { Node().name = std::move(name); });
    }
    Piece Hidden() const
    {
        return Do([](T& box) { box.SetActive(false); });
    }
    Piece Surface(engine::Surface surface) const
    {
        // Replaces the whole surface, so changes to single parts of it belong after this call.
        return Do([&](T& box) { box.surface = surface; });
    }
    Piece Alpha(float alpha) const
    {
        return Do([&](T& box) { box.alpha = alpha; });
    }
    Piece Clip() const
    {
        return Do([](T& box) { box.clips = true; });
    }
    Piece BlockTouches() const
    {
        return Do([](T& box) { box.blocksTouches = true; });
    }
    Piece IgnoreTouches() const
    {
        return Do([](T& box) { box.ignoresTouches = true; });
    }

    // Labels.
    Piece Centered() const
    {
        return Do([](T& label) { label.SetAlign(engine::TextAlign::Center); });
    }
    Piece RightAligned() const
    {
        return Do([](T& label) { label.SetAlign(engine::TextAlign::Right); });
    }
    Piece OneLine() const
    {
        // Shares one setting with `Ellipsis`, so the later of the two holds. `T::Wrap` is looked
        // up in the widget's own type.
        return Do([](T& label) { label.SetWrap(T::Wrap::OneLine); });
    }
    Piece Ellipsis() const
    {
        return Do([](T& label) { label.SetWrap(T::Wrap::Ellipsis); });
    }
    Piece Rich() const
    {
        return Do([](T& label) { label.SetRich(true); });
    }
    Piece FontSize(float points) const
    {
        return Do([&](T& label) { label.SetFontSize(points); });
    }
    Piece TextColor(Color color) const
    {
        return Do([&](T& label) { label.SetColor(color); });
    }

    // Images.
    Piece Tint(Color color) const
    {
        return Do([&](T& image) { image.tint = color; });
    }
    Piece Cover(Vec2 keptWhole = anchor::Center) const
    {
        return Do([&](T& image) {
            image.fit = T::Fit::Cover;
            image.coverAnchor = keptWhole;
        });
    }
    Piece Rounded(float radius) const
    {
        return Do([&](T& image) { image.cornerRadius = radius; });
    }

    // Buttons and toggles. `function` is a method of `owner` or a lambda.
    template <class Owner, class Function>
    Piece OnClick(Owner& owner, Function function) const
    {
        // Moving out of the captured `function` is fine because `Do` runs the lambda just once.
        return Do([&](T& button) { button.OnClick.Add(&owner, std::move(function)); });
    }

    template <class Change>
    Piece Do(Change change) const
    {
        // Runs before `Do` returns, which is why the setters may capture their arguments by
        // reference. The widget is dereferenced here, so the handle must not be empty.
        change(**this);
        return *this;
    }

private:
    // `Field` and `Value` are separate types so that the assignment can convert, as when `Height`
    // stores a float in an optional.
    template <class Field, class Value>
    Piece With(Field Layout::*field, Value value) const
    {
        (*this)->EditLayout().*field = value;
        return *this;
    }
};

// Lets `Piece(ref)` work out the widget type from a `Ref`, as `List` does to style its content
// box.
template <class T>
Piece(Ref<T>) -> Piece<T>;

} // namespace ui
