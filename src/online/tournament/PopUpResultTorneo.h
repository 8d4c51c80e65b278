#pragma once

#include "online/tournament/PopUpTorneo.h"

namespace engine {
class AudioSource;
}

// Base of the two pop-ups that tell how a tournament has ended.
class PopUpResultTorneo : public PopUpTorneo {
public:
    void CorrectionCanvasScaler() override;

protected:
    void OnAttach() override;
    void PlaySound(const std::string& path, float delay, float volume);

private:
    engine::Ref<engine::AudioSource> audioSource;
};
