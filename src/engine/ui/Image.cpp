#include "engine/ui/Image.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

// The largest rectangle of that shape in `area`, at `place` across it from the top left: in the middle by
// default.
Rect Inscribed(Vec2 shape, Rect area, Vec2 place = {0.5f, 0.5f})
{
    const Vec2 size = shape * std::min(area.w / shape.x, area.h / shape.y);
    const Vec2 corner = Vec2(area.x, area.y) + (area.Size() - size) * place;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

void Image::Draw(const Appearance& appearance, DrawList& list)
{
    Box::Draw(appearance, list);
    Rect area = ContentArea();
    if (!sprite || area.IsEmpty() || !(fillAmount > 0)) return;

    Picture picture{sprite, cornerRadius};
    if (fit == Fit::Contain) area = Inscribed(sprite.region.Size(), area);
    if (fit == Fit::Cover) // an anchor counts upwards, and a region downwards
        picture.sprite.region = Inscribed(area.Size(), sprite.region, {coverAnchor.x, 1 - coverAnchor.y});

    Appearance shown = appearance.Part(area);
    if (fillMethod == FillMethod::Radial) {
        picture.sweep = std::min(fillAmount, 1.f);
    } else if (fillAmount < 1) {
        Rect filled = shown.placement.Bounds();
        filled.w *= fillAmount;
        shown.clip = shown.clip.Intersection(filled);
    }
    list.push_back(shown.Command(picture, tint));
}

} // namespace ui
