#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

// The names of the scene left and the scene entered; raised before the new one is built.
inline Event<const std::string&, const std::string&> OnActiveSceneChanged;

} // namespace engine
