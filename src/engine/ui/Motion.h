#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Box.h"
#include "engine/ui/Theme.h"

namespace ui {

// Opens and closes the box of its node by fading, sliding and scaling it, in real time. A new motion takes
// over from where the old one is, and the old one's end event never comes.
class Motion : public engine::Component {
public:
    struct Style {
        bool fades = true;
        Vec2 closedOffset{0}; // points from its place, y up
        float closedScale = 1;
        float openTime = theme::openTime;
        float closeTime = theme::closeTime;
    };

    engine::Event<> OnOpenStart; // the start events are raised inside `Open` and `Close`
    engine::Event<> OnOpenEnd;
    engine::Event<> OnCloseStart;
    engine::Event<> OnCloseEnd;

    std::string motionName;
    float autoCloseTime = 0; // seconds from the end of the opening; 0 for never
    bool opensAtStart = false;

    Motion() = default;
    explicit Motion(Style style) : style(style) {}

    void Open();
    // Closing what is hidden ends inside the call.
    void Close();

private:
    void OnStart() override;
    void OnDisable() override { openness.reset(); }
    void MoveTo(float target, engine::Tween tween, std::function<void()> done);
    void Show(float value);

    Style style;
    std::optional<float> openness; // unknown until a motion has run since the node was shown
};

} // namespace ui
