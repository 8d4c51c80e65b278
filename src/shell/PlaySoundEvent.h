#pragma once

#include "engine/audio/AudioSource.h"

// Lets a template's animation play the clip of an audio source. It does not look at the sounds option.
class PlaySoundEvent : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void PlaySound() { audioSource->Play(); }
};
