#pragma once

#include "engine/ui/Kit.h"

// A button of a developer screen; it shows the name by which the driver taps it.
template <class Owner, class Function>
void HarnessButton(ui::Parent parent, const char* name, Owner& owner, Function function)
{
    ui::TextButton(parent, name, theme::secondaryButton, name).OnClick(owner, std::move(function));
}
