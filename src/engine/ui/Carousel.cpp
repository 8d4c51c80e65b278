#include "engine/ui/Carousel.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

constexpr Tween snap{.duration = 0.3f, .ease = Ease::Out, .realTime = true};
constexpr float flickSpeed = 250;   // points a second that turn to the next panel however short the swipe
constexpr float turningDrag = 0.2f; // of a panel
constexpr float overscroll = 0.3f;  // of a panel, past the ends of a carousel that does not loop

} // namespace

Ref<Box> Carousel::Panel(int index)
{
    return index >= 0 && index < PanelCount() ? FlowChildren()[index] : nullptr;
}

// How many panels to the right of the middle one lies, by the shorter way round.
float Carousel::Distance(int index)
{
    const float distance = float(index) - position;
    return loops ? std::remainder(distance, float(PanelCount())) : distance;
}

void Carousel::JumpToPanel(int index)
{
    StopTask(snapping);
    centered = std::max(0, index);
    Show(float(centered));
}

void Carousel::GoToPanel(int index)
{
    const int count = PanelCount();
    if (count == 0) return;
    index = loops ? (index % count + count) % count : std::clamp(index, 0, count - 1);

    StopTask(snapping);
    const auto step = [this, from = position, distance = Distance(index)](float t) {
        Show(from + distance * t);
    };
    snapping = Animate(snap, step, [this] {
        Show(float(centered));
        OnPanelCentered.Raise();
    });
    if (index == centered) return;
    OnPanelCentering.Raise();
    centered = index;
    OnPanelSelected.Raise();
}

Carousel::Measured Carousel::MeasureContent(float maxWidth)
{
    return Box::MeasureContent(maxWidth * panelFraction);
}

void Carousel::ArrangeContent(Rect area)
{
    const Rect middle{area.Center().x - PanelWidth() / 2, area.y, PanelWidth(), area.h};
    for (Box* panel : FlowChildren()) Place(*panel, middle, Align::Stretch, Align::Stretch);
    Show(position);
}

void Carousel::Show(float newPosition)
{
    position = newPosition;
    const std::vector<Box*> panels = FlowChildren();
    for (int i = 0; i < int(panels.size()); ++i) {
        const float distance = Distance(i);
        const float aside = std::min(1.f, std::abs(distance));
        panels[i]->GetNode().SetOffset({distance * (PanelWidth() + GetLayout().gap), 0});
        panels[i]->GetNode().SetLocalScale(std::lerp(1.f, sideScale, aside));
        panels[i]->alpha = std::lerp(1.f, sideAlpha, aside);
        // A tap on a panel at the side is the carousel's, not that of a button on the panel.
        panels[i]->ignoresTouches = aside > 0.5f;
    }
}

void Carousel::OnRelease(Vec2 point, bool tapped)
{
    if (tapped && std::abs(point.x) > PanelWidth() / 2) GoToPanel(centered + (point.x > 0 ? 1 : -1));
}

void Carousel::OnDrag(Vec2, Vec2 step)
{
    if (!std::exchange(dragging, true)) OnDragStart.Raise();
    StopTask(snapping);
    const float dragged = position - step.x / (PanelWidth() + GetLayout().gap);
    Show(loops ? dragged : std::max(-overscroll, std::min(dragged, float(PanelCount() - 1) + overscroll)));
}

void Carousel::OnDragEnd(Vec2 velocity)
{
    dragging = false;
    if (PanelCount() == 0) return;
    const float dragged = -Distance(centered);
    int panels = int(std::lround(dragged));
    if (panels == 0 && std::abs(velocity.x) > flickSpeed)
        panels = velocity.x < 0 ? 1 : -1;
    else if (panels == 0 && std::abs(dragged) > turningDrag)
        panels = dragged > 0 ? 1 : -1;
    GoToPanel(centered + panels);
}

bool Carousel::OnWheel(Vec2 notches)
{
    if (!IsRunning(snapping)) GoToPanel(centered + (notches.x - notches.y > 0 ? 1 : -1));
    return true;
}

} // namespace ui
