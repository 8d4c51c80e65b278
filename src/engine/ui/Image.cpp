#include "engine/ui/Image.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

// The largest rectangle of that shape in the middle of `area`.
Rect Inscribed(Vec2 shape, Rect area)
{
    const Vec2 size = shape * std::min(area.w / shape.x, area.h / shape.y);
    const Vec2 corner = area.Center() - size / 2.f;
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
    if (fit == Fit::Cover) picture.sprite.region = Inscribed(area.Size(), sprite.region);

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
