#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Rivak {

// Plays the clicks of a map's own buttons, which may overlap; one a scene.
class SoundMaster : public engine::Component {
public:
    static inline engine::Ref<SoundMaster> Instance;

    std::string buttonClick = "Audio/flip";
    float volume = 1;
    bool soundOn = true;

    void PlayClip(float delay, const std::string& clip);

private:
    void OnCreate() override;
};

// Makes the button of its node click.
class ButtonClickSound : public engine::Component {
public:
    std::string clickSound; // empty for the sound master's own

private:
    void OnStart() override;
    void Click();
};

} // namespace Rivak
