#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace engine {

// Named animations: a view defines them, and the behaviour plays them by name, one at a time.
class Animator : public Component {
public:
    struct Animation {
        Tween tween;
        std::function<void(float)> step;
        bool loops = false;
    };

    Event<const std::string&> OnEnd; // with the name of an animation that has run to its end

    void Define(std::string name, Animation animation);

    // Starts from the beginning; the one that was playing stops without its end. Throws for an unknown name.
    void Play(const std::string& name);
    void Stop() { StopTask(playing); }
    bool IsPlaying() const { return IsRunning(playing); }

    // Plays `name` whenever the node becomes active.
    void PlayOnEnable(std::string name);

private:
    void OnEnable() override;
    Routine Run(std::string name, Animation animation);

    std::map<std::string, Animation> animations;
    std::string automatic;
    TaskId playing{};
};

} // namespace engine
