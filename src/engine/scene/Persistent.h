#pragma once

#include "engine/scene/Node.h"

namespace engine {

// For the creation hook of a service that survives scene loads: the first one becomes `instance` and is
// kept; a second destroys its own node and gets false.
template <class T>
bool BecomeKeptInstance(Ref<T>& instance, T& self)
{
    if (instance) {
        self.GetNode().Destroy();
        return false;
    }
    instance = self;
    self.GetNode().KeepAcrossScenes();
    return true;
}

} // namespace engine
