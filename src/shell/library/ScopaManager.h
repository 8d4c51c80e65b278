#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/library/Adapters.h"

namespace Tessavo::UI::Manager::Scopa {

// The manager of the sibling card game's table. Online and in the story its header shows the opponent.
class ScopaManager : public RootManager {
public:
    static inline Ref<ScopaManager> Instance;

    Ref<ui::Canvas> HeaderCanvas;
    Ref<ui::Image> Avatar;
    Ref<ui::Label> OpponentName;

    void SuccesAuthentication(const std::string& responseData, bool firstAttempt) override;

private:
    void OnCreate() override;
};

} // namespace Tessavo::UI::Manager::Scopa
