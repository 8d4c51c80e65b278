// Widths are settled first and heights follow from them, because text wraps.
#include "engine/input/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <numeric>

namespace ui {

using namespace engine;

namespace {

// `least` wins where the bounds cross: Limit(50, 80, 60) is 80, a case that `std::clamp` does not
// allow.
float Limit(float value, float least, float most)
{
    return std::max(least, std::min(value, most));
}

// The gaps lie between the lengths only: three of 10 with a gap of 5 make 40.
float Sum(const std::vector<float>& lengths, float gap)
{
    return lengths.empty() ? 0
                           : std::accumulate(lengths.begin(), lengths.end(), gap * float(lengths.size() - 1));
}

// `Stretch` is treated as centered here, which matters when a limit keeps the child from filling
// its cell. A negative `spare` lets a child that is too large stick out, on both sides if
// centered.
float Lead(Align align, float spare)
{
    if (align == Align::Start) return 0;
    return align == Align::End ? spare : spare / 2;
}

Rect Inside(Rect rect, const Insets& insets)
{
    const Vec2 size = glm::max(rect.Size() - insets.Total(), Vec2(0));
    return {rect.x + insets.left, rect.y + insets.top, size.x, size.y};
}

// Where each of `lengths` starts along `room`.
std::vector<float> Starts(const std::vector<float>& lengths, float room, float gap, Justify justify)
{
    // Lengths 20 and 30 with a gap of 10 in a room of 100 leave 40 spare. `Center` then starts
    // them at 20 and 50, `End` at 40 and 70, and `Spread` widens the gap to 50 for 0 and 70.
    // Lengths that are too long start at 0 and run over the end.
    const float spare = std::max(0.f, room - Sum(lengths, gap));
    float next = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
    if (justify == Justify::Spread && lengths.size() > 1) gap += spare / float(lengths.size() - 1);
    std::vector<float> starts;
    for (const float length : lengths) starts.push_back(std::exchange(next, next + length + gap));
    return starts;
}

// Adds `amount`, which may be negative, to `lengths` in proportion to `weights`.
void Share(std::vector<float>& lengths, const std::vector<float>& weights, float amount)
{
    const float total = Sum(weights, 0);
    // With no weight to go by, the amount stays undistributed, and this also avoids a division by
    // zero.
    if (total <= 0) return;
    for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] += amount * weights[i] / total;
}

} // namespace

Insets Box::Padding() const
{
    Insets padding = layout.padding;
    if (const Ref<Canvas> canvas = layout.avoidsNotch ? GetNode().GetInParents<Canvas>() : nullptr) {
        // The safe margins are in pixels and padding is in points, hence the division by the
        // canvas's scale.
        padding.top += float(Screen::GetShape().safeTop) / canvas->Scale();
        padding.bottom += float(Screen::GetShape().safeBottom) / canvas->Scale();
    }
    return padding;
}

Rect Box::ContentArea() const
{
    return Inside({0, 0, size.x, size.y}, Padding());
}

// Anchored and parent-filling children are left out, so they never affect the measured size;
// `ArrangeOutsideFlow` places them afterwards.
std::vector<Box*> Box::FlowChildren()
{
    std::vector<Box*> flowing;
    for (const Ref<Box>& child : ChildBoxes())
        if (!child->layout.anchor && !child->layout.fillsParent) flowing.push_back(child.Get());
    return flowing;
}

Box::Measured Box::Measure(Box& child, float maxWidth)
{
    const Vec2 margin = child.layout.margin.Total();
    // The margin comes off the offered width and is added back to the result, so callers can treat
    // the child and its margin as one block.
    const Measured own = child.MeasureOwn(std::max(0.f, maxWidth - margin.x));
    return {own.size + margin, own.leastHeight + margin.y};
}

Box::Measured Box::MeasureOwn(float maxWidth)
{
    // Parents ask for the same widths while measuring and again while arranging. Exact comparison
    // is enough for such repeats, and `Invalidate` empties the list when an answer may have
    // changed.
    for (const auto& [offered, measured] : measurements)
        if (offered == maxWidth) return measured;

    const Vec2 padding = Padding().Total();
    // A fixed width overrides the offer and the width limits alike.
    const float room = layout.width.value_or(Limit(maxWidth, layout.minWidth, layout.maxWidth));
    const Measured content = MeasureContent(std::max(0.f, room - padding.x));
    // Such a box takes the whole room instead of its content's width: 200 of room at an aspect of
    // 2 makes it 100 high. That cannot work with unbounded room, where the content decides.
    const bool followsAspect = layout.aspect > 0 && !layout.height && room != Unbounded;

    Measured result;
    result.size.x =
        layout.width || followsAspect ? room : Limit(content.size.x + padding.x, layout.minWidth, room);
    result.size.y = layout.height.value_or(followsAspect ? room / layout.aspect : content.size.y + padding.y);
    result.size.y = Limit(result.size.y, layout.minHeight, layout.maxHeight);
    // `leastHeight` is how far a column that is too short may squeeze this box. A shrinking box
    // goes down to its minimum, a fixed or aspect height gives nothing, and otherwise the content
    // decides.
    if (layout.shrinks)
        result.leastHeight = layout.minHeight;
    else if (layout.height || followsAspect)
        result.leastHeight = result.size.y;
    else
        result.leastHeight = Limit(content.leastHeight + padding.y, layout.minHeight, result.size.y);
    measurements.emplace_back(maxWidth, result);
    return result;
}

Box::Measured Box::MeasureContent(float maxWidth)
{
    const std::vector<Box*> children = FlowChildren();
    Measured total;
    if (children.empty()) return total;

    if (layout.flow == Flow::Grid) {
        const float height = Sum(GridRowHeights(children, CellWidth(maxWidth)), layout.gap);
        // A grid takes all the width it is offered and reports none when that is unbounded. Its
        // least height equals its height, so it does not offer to be squeezed.
        return {{maxWidth == Unbounded ? 0 : maxWidth, height}, height};
    }

    std::vector<float> widths(children.size(), maxWidth);
    if (layout.flow == Flow::Row) widths = RowWidths(children, maxWidth, false);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Measured child = Measure(*children[i], widths[i]);
        const float gap = i > 0 ? layout.gap : 0;
        // Only a row adds up widths and only a column adds up heights; in the other direction, and
        // both ways in a stack, the largest child counts.
        total.size.x = layout.flow == Flow::Row ? total.size.x + gap + child.size.x
                                                : std::max(total.size.x, child.size.x);
        if (layout.flow == Flow::Column) {
            total.size.y += gap + child.size.y;
            total.leastHeight += gap + child.leastHeight;
        } else {
            total.size.y = std::max(total.size.y, child.size.y);
            total.leastHeight = std::max(total.leastHeight, child.leastHeight);
        }
    }
    return total;
}

// Growing children share what the others leave; where the others alone are too wide, those without a
// fixed width give way. Unless the row `fills` its room, growing children stay as narrow as they can.
std::vector<float> Box::RowWidths(const std::vector<Box*>& row, float room, bool fills) const
{
    std::vector<float> widths, growth, slack;
    for (Box* child : row) {
        const Layout& wish = child->layout;
        // Unbounded room has no remainder to divide, so a growing child is then measured by its
        // content like the others.
        const bool grows = wish.grow > 0 && (fills || room != Unbounded);
        const float least = wish.minWidth + wish.margin.Total().x;
        widths.push_back(grows ? least : Measure(*child, room).size.x);
        growth.push_back(grows ? wish.grow : 0);
        // What a child can give up before it reaches its minimum. Growing children already start
        // there, and fixed widths do not yield.
        slack.push_back(grows || wish.width ? 0 : widths.back() - least);
    }
    // In a room of 300 with gaps of 10, a fixed 80 and two empty growing children leave 200;
    // weights 1 and 3 turn that into 50 and 150.
    const float spare = room - Sum(widths, layout.gap);
    if (spare < 0)
        Share(widths, slack, std::max(spare, -Sum(slack, 0)));
    else if (room != Unbounded)
        Share(widths, growth, spare);
    return widths;
}

float Box::CellWidth(float room) const
{
    // Three columns with gaps of 10 in a room of 320 are 100 wide each.
    return (room - layout.gap * float(layout.columns - 1)) / float(layout.columns);
}

std::vector<float> Box::GridRowHeights(const std::vector<Box*>& cells, float cellWidth) const
{
    // Rounds up to count a last row that is partly filled: 7 cells in 3 columns give (7 + 2) / 3 =
    // 3 rows. `columns` must not be 0.
    std::vector<float> heights((cells.size() + layout.columns - 1) / layout.columns);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        float& height = heights[i / layout.columns];
        height = std::max(height, Measure(*cells[i], cellWidth).size.y);
    }
    return heights;
}

void Box::Resize(Vec2 newSize)
{
    // An unmarked box that keeps its size is skipped together with everything inside it, which is
    // why `Invalidate` has to mark the whole way up.
    if (size == newSize && !needsArranging) return;
    size = newSize;
    // Cleared before arranging, so that an `Invalidate` raised meanwhile is not lost.
    needsArranging = false;
    ArrangeContent(ContentArea());
    ArrangeOutsideFlow();
}

float Box::WidthWithin(float room, bool stretched)
{
    if (stretched && !layout.width) return Limit(room, layout.minWidth, layout.maxWidth);
    return MeasureOwn(room).size.x;
}

void Box::Place(Box& child, Rect cell, Align horizontal, Align vertical)
{
    const Layout& wish = child.layout;
    cell = Inside(cell, wish.margin);
    // The width has to be final before the height is measured, because wrapped text gets taller as
    // it gets narrower.
    Vec2 childSize{child.WidthWithin(cell.w, horizontal == Align::Stretch), 0};
    if (vertical == Align::Stretch && !wish.height) {
        childSize.y = Limit(cell.h, wish.minHeight, wish.maxHeight);
    } else {
        const Measured measured = child.MeasureOwn(childSize.x);
        // Takes the cell's height within what the content allows, so a child may stay smaller than
        // the cell, or stick out of it when even its least height does not fit.
        childSize.y = Limit(cell.h, measured.leastHeight, measured.size.y);
    }
    child.Resize(childSize);

    const Vec2 topLeft{cell.x + Lead(horizontal, cell.w - childSize.x),
                       cell.y + Lead(vertical, cell.h - childSize.y)};
    // Cells count down from the top while nodes count up: in a box 100 high, a child 30 high at 10
    // from the top has its bottom at 60.
    const Vec2 bottomLeft{topLeft.x, size.y - topLeft.y - childSize.y};
    // The origin runs from this box's pivot to the child's pivot.
    child.GetNode().SetLayoutOrigin(bottomLeft + wish.pivot * childSize - layout.pivot * size);
}

void Box::ArrangeContent(Rect area)
{
    const std::vector<Box*> children = FlowChildren();
    switch (layout.flow) {
    case Flow::Row: return ArrangeRow(children, area);
    case Flow::Column: return ArrangeColumn(children, area);
    case Flow::Grid: return ArrangeGrid(children, area);
    case Flow::Stack: break;
    }
    for (Box* child : children) {
        const Align align = child->layout.alignSelf.value_or(layout.align);
        Place(*child, area, align, align);
    }
}

void Box::ArrangeRow(const std::vector<Box*>& row, Rect area)
{
    const std::vector<float> widths = RowWidths(row, area.w, true);
    const std::vector<float> starts = Starts(widths, area.w, layout.gap, layout.justify);
    for (std::size_t i = 0; i < row.size(); ++i)
        Place(*row[i], {area.x + starts[i], area.y, widths[i], area.h}, Align::Stretch,
              row[i]->layout.alignSelf.value_or(layout.align));
}

void Box::ArrangeColumn(const std::vector<Box*>& column, Rect area)
{
    std::vector<float> heights, growth, slack;
    for (Box* child : column) {
        const Measured measured = Measure(*child, area.w);
        // Growing children start from their least height and the others from their full one, so
        // only the latter have slack to give when the column is too short.
        heights.push_back(child->layout.grow > 0 ? measured.leastHeight : measured.size.y);
        growth.push_back(child->layout.grow);
        slack.push_back(heights.back() - measured.leastHeight);
    }
    const float spare = area.h - Sum(heights, layout.gap);
    // Heights of 80 and 60 in an area of 100 are 40 too much; if only the second has slack, 40 of
    // it, it ends at 20.
    if (spare < 0)
        Share(heights, slack, std::max(spare, -Sum(slack, 0)));
    else
        Share(heights, growth, spare);

    const std::vector<float> starts = Starts(heights, area.h, layout.gap, layout.justify);
    for (std::size_t i = 0; i < column.size(); ++i)
        Place(*column[i], {area.x, area.y + starts[i], area.w, heights[i]},
              column[i]->layout.alignSelf.value_or(layout.align), Align::Stretch);
}

void Box::ArrangeGrid(const std::vector<Box*>& cells, Rect area)
{
    const float width = CellWidth(area.w);
    const std::vector<float> heights = GridRowHeights(cells, width);
    // Rows keep their measured heights even if they exceed the area; they then start at its top
    // and run over the bottom.
    const std::vector<float> tops = Starts(heights, area.h, layout.gap, layout.justify);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t row = i / layout.columns;
        const float left = float(i % layout.columns) * (width + layout.gap);
        const Align align = cells[i]->layout.alignSelf.value_or(layout.align);
        Place(*cells[i], {area.x + left, area.y + tops[row], width, heights[row]}, align, align);
    }
}

void Box::ArrangeOutsideFlow()
{
    // Iterates over a copy, so the loop stays valid should placing a child cause the cached list
    // to be rebuilt.
    for (const Ref<Box>& child : std::vector(ChildBoxes())) {
        const Layout& wish = child->layout;
        if (wish.fillsParent) {
            // Uses the whole box, padding included; `Place` still takes off the child's margin.
            Place(*child, {0, 0, size.x, size.y}, Align::Stretch, Align::Stretch);
        } else if (wish.anchor) {
            const Rect area = Inside(ContentArea(), wish.margin);
            // This settles the child's size; the origin it sets is replaced below.
            Place(*child, ContentArea(), wish.spansWidth ? Align::Stretch : Align::Center, Align::Center);
            const Vec2 bottomLeft{area.x, size.y - area.y - area.h};
            // Puts the child's pivot on the anchor point of the area: anchor (1, 1) is its top
            // right corner.
            child->GetNode().SetLayoutOrigin(bottomLeft + *wish.anchor * area.Size() - layout.pivot * size);
        }
    }
}

} // namespace ui
