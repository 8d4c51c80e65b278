#pragma once

#include <string>
#include <vector>

// The developer screens, which the shipped game does not have. Each is a scene of that name.
std::vector<std::string> HarnessSceneNames();
void RegisterHarnessScenes();
