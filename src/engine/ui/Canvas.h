#pragma once

#include "engine/input/Screen.h"
#include "engine/ui/Box.h"

namespace ui {

// The root of a tree of boxes. It covers the screen, and scales points to pixels so that a screen of any
// size is about as roomy as the reference one: count on 400 points across and 670 down.
class Canvas : public Box {
public:
    static constexpr Vec2 ReferenceSize{450, 800};

    // The higher lies in front; of equal ones, the later created. Below 0 is behind the world.
    int sortOrder = 0;

    // 0 scales by the screen's width, 1 by its height.
    float matchWidthOrHeight = 0.5f;

    // Pixels a point.
    float Scale() const;

    // Lays out whatever has changed.
    void FitScreen();

private:
    void OnAttach() override;

    engine::Screen::Shape fittedShape;
    float fittedScale = 0;
};

} // namespace ui
