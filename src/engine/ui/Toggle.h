#pragma once

#include "engine/ui/Button.h"

namespace ui {

class Toggle;

// Makes its toggles exclusive: switching one on switches the others off first, and a tap never leaves none
// on.
class ToggleGroup : public engine::Component {
public:
    void Add(Toggle& toggle);
    Ref<Toggle> Selected() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

// A button with two states.
class Toggle : public Button {
public:
    engine::Event<bool> OnValueChanged;

    bool IsOn() const { return on; }
    // Raises the event when the value changes.
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }

    // How a state is shown; called now and at every change, the silent ones too.
    void SetLook(std::function<void(bool)> show);

private:
    friend class ToggleGroup;

    void Tapped() override;
    void Set(bool value, bool notify);

    Ref<ToggleGroup> group;
    std::function<void(bool)> look;
    bool on = false;
};

} // namespace ui
