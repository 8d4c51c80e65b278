#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

// Plays effects and soundtracks, each on the audio source that its caller passes, so that sounds can overlap
// and a screen can stop its own. Nothing starts while sounds are switched off. Kept across scenes.
class HandleSounds : public engine::Component {
public:
    enum class AUDIOEFFECTS {
        NONE = -1,
        THROWCARD,
        LOOSE,
        WIN,
        SCOPAFATTA,
        SCOPASUBITA,
        FLIP,
        NEXT_LEVEL_STORY
    };
    using Source = engine::Ref<engine::AudioSource>;

    static inline engine::Ref<HandleSounds> instance;
    static inline float VOLUME_MASTER = 1;
    static inline float VOLUME_THROW_CARD = 0.7f;

    Source audioSource;                           // shared; the end of a match sounds on it
    std::vector<std::string> SoundEffectsPreload; // the clips by `AUDIOEFFECTS`

    static void Build(engine::Node& root);

    void PlaySoundPreload(AUDIOEFFECTS sfx, const Source& source, float delay = 0, float volume = 1);
    void PlaySoundFromResources(const std::string& path, const Source& source, float delay = 0,
                                float volume = 1);
    void Stop(const Source& source);

private:
    void OnCreate() override;
};
