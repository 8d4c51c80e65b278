/*
 * Translates anchor presets into the layout fields of a box. A table gives each listed preset its
 * lowest and highest corner in the parent, and SetAnchor derives the anchor and stretching from
 * the two.
 */
#include "shell/util/RectTransformExtensions.h"

#include "engine/ui/Box.h"

#include <map>

namespace RectTransformExtensions {

namespace {

struct Anchors {
    // A preset with a single corner is a point: `most` copies `least`, so neither axis stretches.
    ui::Vec2 least, most = least;
};

using enum AnchorPresets;

const std::map<AnchorPresets, Anchors> presets{
    {TopLeft, {{0, 1}}},
    {TopCenter, {{0.5f, 1}}},
    {TopRight, {{1, 1}}},
    {MiddleLeft, {{0, 0.5f}}},
    {MiddleCenter, {{0.5f, 0.5f}}},
    {MiddleRight, {{1, 0.5f}}},
    {BottomLeft, {{0, 0}}},
    {BottonCenter, {{0.5f, 0}}},
    {BottomRight, {{1, 0}}},
    {VertStretchLeft, {{0, 0}, {0, 1}}},
    {VertStretchRight, {{1, 0}, {1, 1}}},
    {VertStretchCenter, {{0.5f, 0}, {0.5f, 1}}},
    {HorStretchTop, {{0, 1}, {1, 1}}},
    {HorStretchMiddle, {{0, 0.5f}, {1, 0.5f}}},
    {HorStretchBottom, {{0, 0}, {1, 0}}},
    {StretchAll, {{0, 0}, {1, 1}}},
};

} // namespace

void SetAnchor(ui::Box& rect, AnchorPresets preset, float offsetX, float offsetY)
{
    rect.GetNode().SetOffset({offsetX, offsetY});
    const auto found = presets.find(preset);
    // BottomStretch has no entry, so it ends here with just the offset applied.
    if (found == presets.end()) return;

    const auto [least, most] = found->second;
    ui::Layout& layout = rect.EditLayout();
    // HorStretchTop, from (0, 1) to (1, 1), gets the anchor (0.5, 1) and spans the width.
    layout.anchor = (least + most) / 2.f;
    layout.spansWidth = least.x != most.x;
    layout.fillsParent = layout.spansWidth && least.y != most.y;
    if (const ui::Ref<ui::Box> parent = rect.ParentBox();
        parent && least.y != most.y && !layout.fillsParent) {
        // A purely vertical stretch copies the parent's height, so the parent must be laid out
        // first. The copy is made once per call and doesn't follow later resizing.
        parent->LayOutNow();
        rect.EditLayout().height = parent->Size().y;
    }
}

} // namespace RectTransformExtensions
