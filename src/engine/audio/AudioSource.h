#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time, and falls silent when it is hidden or destroyed.
class AudioSource : public Component {
public:
    std::string clip; // a resource path
    float volume = 1;
    bool loop = false;

    void Play()
    {
        Stop();
        voice = Audio::Get().Play(clip, volume, loop);
    }

    void PlayDelayed(float seconds)
    {
        Stop();
        Invoke(&AudioSource::Play, seconds);
    }

    void Stop()
    {
        CancelInvoke();
        Audio::Get().Stop(std::exchange(voice, {}));
    }

private:
    void OnDisable() override { Stop(); }

    Audio::Voice voice;
};

} // namespace engine
