#pragma once

#include "engine/core/Geometry.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// What the driver sees of the game that runs in this process.
namespace Sight {

// The answer to `see`.
nlohmann::ordered_json Describe();

// Where a tap reaches the topmost control of that name.
std::optional<engine::Vec2> FindControl(const std::string& name);

} // namespace Sight
