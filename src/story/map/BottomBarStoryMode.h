#pragma once

#include "engine/ui/Kit.h"

// The button under the map that opens the current city. It is away while the marker walks or a city is open.
class BottomBarStoryMode : public engine::Component {
public:
    engine::Ref<ui::Button> btContinue;

    static void Build(engine::Node& root);

private:
    void OnStart() override;
    void ShowContinue() { btContinue->SetActive(true); }
    void HideContinue() { btContinue->SetActive(false); }
};
