#pragma once

#include "engine/ui/Box.h"

namespace ui {

// A picture, over the box's surface if it has one. Its size comes from the layout, never from the picture.
class Image : public Box {
public:
    enum class Fit {
        Contain, // whole and undistorted
        Cover,   // undistorted over the whole box, cropped
        Stretch,
    };
    enum class FillMethod { Horizontal, Radial };

    engine::Sprite sprite;
    Color tint = Color::White();
    Fit fit = Fit::Contain;
    // The side or corner of the picture that `Cover` keeps whole; the middle by default.
    Vec2 coverAnchor = anchor::Center;
    float cornerRadius = 0;

    // The fraction shown: from the left, or clockwise from twelve o'clock.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

private:
    void Draw(const Appearance& appearance, engine::DrawList& list) override;
};

} // namespace ui
