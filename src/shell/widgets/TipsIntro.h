#pragma once

#include "engine/ui/Label.h"

// Shows one tip while the game starts: any of them, or in the first sessions one of those for beginners.
class TipsIntro : public engine::Component {
public:
    engine::Ref<ui::Label> textTips;

private:
    void OnStart() override;
};
