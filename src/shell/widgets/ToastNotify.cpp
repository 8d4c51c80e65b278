/*
 * Makes a toast in two steps: `Build` creates the notice with an empty label, and `Initialize`
 * then gives it its place, closing time and text. `Initialize` uses the references that `Build`
 * stores, so it must come second.
 */
#include "shell/widgets/ToastNotify.h"

#include "shell/view/Scaffold.h"

void ToastNotify::Build(engine::Node& root)
{
    auto [motion, whole] = view::Notice(root, {});
    ToastNotify& toast = whole.Node().Add<ToastNotify>();
    toast.openCloseMotion = motion;
    // The width limit is on this inner box, which `Initialize` anchors; the stack around it covers
    // the window.
    toast.GO_Anchors = ui::Stack(whole)
                           .MaxWidth(theme::dialogWidth)
                           .Surface(theme::paper)
                           .Padding(theme::gapLarge, theme::gap);
    toast.testo = ui::Text(toast.GO_Anchors, theme::strong).TextColor(theme::ink).Centered();
}

void ToastNotify::Initialize(RectTransformExtensions::AnchorPresets anchor, int offsetY, float autoCloseTime,
                             std::string text)
{
    RectTransformExtensions::SetAnchor(*GO_Anchors, anchor, 0, float(offsetY));
    openCloseMotion->autoCloseTime = autoCloseTime;
    testo->SetText(std::move(text));
}
