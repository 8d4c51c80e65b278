/*
 * Shows part of a content box by moving that box under a clipped window. Layout, drags, glides and
 * jumps all end in MoveTo, which clamps the offset to Range and turns it into the content node's
 * origin. The wheel and page keys only add velocity, which LateUpdate spends frame by frame, while
 * a drag moves the offset directly and leaves a velocity when it ends. OnAttach creates the
 * content and the label that the other methods use, so it has to run first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

constexpr float friction = 4.5f; // a glide covers its first speed divided by this
constexpr float restingSpeed = 6;
constexpr float notchDistance = 90;
constexpr float pageFraction = 0.85f;
constexpr float thumbWidth = 3;
constexpr float shortestThumb = 28;

} // namespace

void ScrollView::OnAttach()
{
    // Clipping also brings the second visit from Stage::Collect, in which the thumb is drawn.
    clips = blocksTouches = true;
    EditLayout().shrinks = true;
    content = GetNode().AddChild("content").Add<Box>();
    content->EditLayout().flow = Flow::Column;

    emptyLabel =
        GetNode().AddChild("empty").Add<Label>(TextStyle{Font::BodyItalic, theme::body.size, theme::sage});
    emptyLabel->SetAlign(TextAlign::Center);
    emptyLabel->EditLayout().anchor = anchor::Center;
    emptyLabel->EditLayout().margin = {theme::gapLarge, 0, theme::gapLarge, 0};
}

ScrollView::Measured ScrollView::MeasureContent(float maxWidth)
{
    const float width = horizontal ? Unbounded : maxWidth; // NOLINT(bugprone-narrowing-conversions): infinity
    return Measure(*content, width);
}

void ScrollView::ArrangeContent(Rect area)
{
    const Vec2 needed = MeasureContent(area.w).size;
    // A scrolling axis gets what the content needs but no less than the area; the other gets
    // exactly the area. In a vertical view of 300 by 400, content needing 250 by 1000 is placed at
    // 300 by 1000.
    const Vec2 room{horizontal ? std::max(needed.x, area.w) : area.w,
                    vertical ? std::max(needed.y, area.h) : area.h};
    Place(*content, {0, 0, room.x, room.y}, Align::Stretch, Align::Stretch);
    const auto children = content->GetNode().Children();
    emptyLabel->alpha =
        std::ranges::any_of(children, [](const Ref<Node>& child) { return child->IsActiveSelf(); }) ? 0 : 1;
    MoveTo(position);
}

Vec2 ScrollView::ContentSize() const
{
    return content->Size() * Vec2(content->GetNode().LocalScale());
}

Vec2 ScrollView::Range() const
{
    return glm::max(ContentSize() - ContentArea().Size(), Vec2(0)) * Vec2(horizontal, vertical);
}

void ScrollView::MoveTo(Vec2 newPosition)
{
    const Vec2 before = std::exchange(position, glm::clamp(newPosition, Vec2(0), Range()));
    const Rect area = ContentArea();
    const Vec2 spare = glm::max(area.Size() - ContentSize(), Vec2(0));
    // Content smaller than the area is centred. The offset counts downwards but the origin
    // upwards: in a view 400 high, content of 1000 with 100 hidden above has its top at -100 and
    // its bottom at 400 + 100 - 1000 = -500.
    const Vec2 topLeft = Vec2(area.x, area.y) + spare / 2.f - position;
    const Vec2 bottomLeft{topLeft.x, Size().y - topLeft.y - ContentSize().y};
    content->GetNode().SetLayoutOrigin(bottomLeft + content->GetLayout().pivot * ContentSize() -
                                       GetLayout().pivot * Size());
    if (position != before) After(0, [this] { OnScrolled.Raise(); });
}

void ScrollView::LateUpdate()
{
    if (glm::length(velocity) < restingSpeed) {
        velocity = Vec2(0);
        MoveTo(position); // the content's scale may have changed
        return;
    }
    const float left = std::exp(-friction * Time::RealDelta());
    const Vec2 wanted = position + velocity * (1 - left) / friction;
    MoveTo(wanted);
    // An axis that MoveTo had to clamp differs from the wanted place and loses its speed; the
    // other glides on.
    velocity *= left * Vec2(glm::equal(position, wanted));
}

Vec2 ScrollView::NormalizedPosition()
{
    LayOutNow();
    // Dividing by at least 1 keeps content that fits from dividing by zero; it reports (0, 1), the
    // top.
    const Vec2 fraction = position / glm::max(Range(), Vec2(1));
    return {fraction.x, 1 - fraction.y};
}

void ScrollView::SetNormalizedPosition(Vec2 normalized)
{
    LayOutNow();
    velocity = Vec2(0);
    MoveTo(Vec2(normalized.x, 1 - normalized.y) * Range());
}

void ScrollView::ScrollTo(const Box& target)
{
    LayOutNow();
    velocity = Vec2(0);
    MoveTo(position +
           (target.WindowRect().Center() - WindowRect().Center()) / Vec2(GetNode().WorldPose().scale));
}

bool ScrollView::WantsDrag(Vec2 direction) const
{
    // After a refusal Stage asks the parent boxes, so a vertical list leaves sideways drags to a
    // carousel around it.
    return (horizontal && vertical) ||
           (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnDrag(Vec2, Vec2 step)
{
    velocity = Vec2(0);
    MoveTo(position + Vec2(-step.x, step.y));
}

void ScrollView::OnDragEnd(Vec2 fingerVelocity)
{
    velocity = {-fingerVelocity.x, fingerVelocity.y};
}

bool ScrollView::Glide(Vec2 distance)
{
    // With nothing to scroll the action is refused, so that an outer view can take it.
    if (Range() == Vec2(0)) return false;
    if (!vertical) distance = {distance.x + distance.y, 0};
    // This undoes the division in LateUpdate: 90 points add a speed of 405, and the glide ends
    // about 6 / 4.5 = 1.3 points short, where restingSpeed cuts it off.
    velocity += distance * friction;
    return true;
}

bool ScrollView::OnWheel(Vec2 notches)
{
    return Glide(Vec2(notches.x, -notches.y) * notchDistance);
}

bool ScrollView::OnKey(Key key)
{
    if (key != Key::PageUp && key != Key::PageDown) return false;
    return Glide({0, (key == Key::PageDown ? pageFraction : -pageFraction) * Size().y});
}

void ScrollView::DrawOverChildren(const Appearance& appearance, DrawList& list)
{
    if (!showsThumb || Range().y < 1) return;
    // The thumb is to the view as the view is to the content: 400 over 1000 gives 160. Halfway
    // through the range its top is at (400 - 160) / 2 = 120.
    const float length = std::max(shortestThumb, Size().y * Size().y / ContentSize().y);
    const float top = (Size().y - length) * position.y / Range().y;
    list.push_back(
        appearance.Part({Size().x - thumbWidth - 1, top, thumbWidth, length}).Command(theme::scrollThumb));
}

} // namespace ui
