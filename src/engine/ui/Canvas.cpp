/*
 * Fits the root box to the screen: its size in points is the pixel size over the scale, and its
 * node's scale turns points back into pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Stage.h"

namespace ui {

using namespace engine;

void Canvas::OnAttach()
{
    Stage::Get().Add(*this);
}

float Canvas::Scale() const
{
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::FitScreen()
{
    Node& own = GetNode();
    if (fittedShape != Screen::GetShape() || fittedScale != Scale()) {
        fittedShape = Screen::GetShape();
        fittedScale = Scale();
        // Notch padding depends on both values, so boxes that use it must drop their cached
        // measurements.
        for (const Ref<Box>& box : own.GetAllInChildren<Box>(true))
            if (box->GetLayout().avoidsNotch) box->EditLayout();
    }
    const Ref<Node> parent = own.Parent();
    own.SetLocalScale(parent ? parent->WorldPose().Unscale(Vec3(fittedScale)) : Vec3(fittedScale));
    own.SetPosition(Vec3(Screen::Size() / 2.f, 0));
    Resize(Screen::Size() / fittedScale);
}

} // namespace ui
