#pragma once

#include "engine/core/Current.h"
#include "engine/ui/Box.h"

namespace ui {

class Canvas;
class InputField;

// What a player can see and reach now, in window pixels: for the driver and the tests.
struct Inspection {
    struct Text {
        std::string text;
        engine::Rect rect;
        bool overflow = false;
    };
    struct Control {
        std::string name;
        std::string text;
        engine::Rect rect;
        Vec2 point{}; // where a tap reaches it
    };

    std::vector<Text> texts;
    std::vector<Control> controls;
};

// All canvases together: their order, their layout and picture, and the road of touches and keys to a widget.
class Stage : public engine::Current<Stage> {
public:
    void LayOut();

    // The canvases behind the world, the world, and the canvases in front.
    void Draw(engine::DrawList& list);

    // Each says whether a widget took the action.
    bool Handle(const engine::Touch& touch);
    bool Handle(const engine::Wheel& wheel);
    bool Handle(engine::Key key);
    bool Handle(const std::string& typed);

    Inspection Inspect();

    // Whether a touch there would stop at a canvas in front of the world.
    bool BlocksTouchAt(Vec2 windowPoint);
    bool WantsKeyboard() const { return bool(focusedField); }

private:
    friend class Canvas;
    friend class InputField;

    struct Shown {
        Box* box = nullptr;
        Appearance appearance;
        bool touchable = false;
        bool overChildren = false; // the second visit, after the box's children
        bool behindWorld = false;
    };
    struct Gesture {
        Ref<Box> hit, pressed, dragged;
        Vec2 start{}, last{}, velocity{};
        double lastMove = 0;
        bool onWidget = false;
    };

    void Add(Canvas& canvas);
    std::vector<Shown> BackToFront();
    static void Collect(Box& box, const engine::Pose& parentPose, Shown inherited, std::vector<Shown>& shown);
    static const Shown* HitTest(const std::vector<Shown>& shown, Vec2 point);
    static Ref<Box> ControlAt(const std::vector<Shown>& shown, Vec2 point);
    static std::optional<Vec2> ReachablePoint(const std::vector<Shown>& shown, const Shown& control);
    static Ref<Box> Nearest(Ref<Box> box, const std::function<bool(Box&)>& accepts);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point, bool cancelled);

    std::vector<Ref<Canvas>> canvases;
    Ref<InputField> focusedField;
    Gesture gesture;
};

} // namespace ui
