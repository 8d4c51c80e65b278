#pragma once

#include "engine/scene/Component.h"

// The disclaimer scene's automatic form, for builds that ask nothing: it moves on to the intro by itself.
class HandleDisclaimerScene : public engine::Component {
public:
    // The settings key that marks that the game has started at least once.
    static constexpr const char* DISCLAIMER_SHOWED = "disclaimer";

private:
    void OnCreate() override;
    void LoadScene();
};
