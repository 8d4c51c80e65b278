/*
 * Switches two-state buttons, alone or in a group: taps and setters all end in `Set`, which first
 * turns off the group's selected toggle, then repaints and raises the event.
 */
#include "engine/ui/Toggle.h"

namespace ui {

void ToggleGroup::Add(Toggle& toggle)
{
    std::erase_if(toggles, [](const Ref<Toggle>& member) { return !member; });
    toggles.push_back(toggle);
    toggle.group = this;
}

Ref<Toggle> ToggleGroup::Selected() const
{
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle && toggle->IsOn()) return toggle;
    return {};
}

void Toggle::SetLook(std::function<void(bool)> show)
{
    look = std::move(show);
    look(on);
}

void Toggle::Tapped()
{
    SetOn(group || !on);
    Button::Tapped();
}

void Toggle::Set(bool value, bool notify)
{
    if (on == value) return;
    // `on` is still false here, so `Selected` cannot return this toggle itself.
    if (const Ref<Toggle> previous = value && group ? group->Selected() : nullptr)
        previous->Set(false, notify);
    on = value;
    if (look) look(on);
    if (notify) OnValueChanged.Raise(value);
}

} // namespace ui
