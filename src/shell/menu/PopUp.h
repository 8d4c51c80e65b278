#pragma once

#include "shell/menu/Menu.h"

// Base of every dialog: a `Menu` that opens over the current screen without taking its place. Most are made
// from a template for one showing, read their payload in `OnStart`, and are destroyed once they have closed.
class PopUp : public Menu {
public:
    engine::Ref<ui::Box> blackBackground; // dims what lies behind while the pop-up is fully open

    void Initialize() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    void OnOpenEnd() override;

    // The base ignores both arguments.
    virtual void ShowPopUp(std::any data = {}, bool launchException = false);

    // What every button that ends the pop-up calls.
    virtual void ClosePopUp();

private:
    void HideDimming();
};
