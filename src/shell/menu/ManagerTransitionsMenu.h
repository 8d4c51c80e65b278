#pragma once

#include "engine/scene/Component.h"

class Menu;
class UI_Manager;

// Starts the motions of a scene's screens, and keeps the current and the last screen of its UI manager: a
// history of one step, which pop-ups never change. A motion carries the `idMenu` of its screen.
class ManagerTransitionsMenu : public engine::Component {
public:
    // From the start of any motion until the first one ends.
    bool transitioning = false;

    void Open(Menu& open);
    void Close(Menu& close);
    void OpenClose(Menu& open, Menu& close);

private:
    virtual engine::Ref<UI_Manager> HistoryKeeper() const;
};
