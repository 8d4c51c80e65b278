#pragma once

#include "engine/core/Geometry.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// What the driver sees of the game that runs in this process.
namespace Sight {

// The answer to `see`.
nlohmann::ordered_json Describe();

// The ids of the open screens and pop-ups, topmost last.
std::vector<std::string> OpenMenus();

// Where a tap reaches the topmost control of that name.
std::optional<engine::Vec2> FindControl(const std::string& name);

} // namespace Sight
