#pragma once

// Tells the engine how each of the game's scenes is built. The game starts in "disclaimer".
void RegisterScenes();
