#pragma once

#include "engine/core/Current.h"
#include "engine/core/Event.h"

#include <map>
#include <string>

struct Mix_Chunk;

namespace engine {

// The sound device. It opens with the first sound; without one the game plays silently.
class Audio : public Current<Audio> {
public:
    // Names one playing of a clip. The default names none.
    struct Voice {
        int channel = -1;
        int serial = 0;
    };

    Event<const std::string&, float> OnPlay; // the clip's path and its volume, with a device or without

    explicit Audio(bool useDevice) : wantsDevice(useDevice) {}
    ~Audio();

    Voice Play(const std::string& clip, float volume, bool loop);
    void Stop(Voice voice);

private:
    bool wantsDevice;
    bool open = false;
    std::map<std::string, Mix_Chunk*> clips;
    std::map<int, int> serialOfChannel;
};

} // namespace engine
