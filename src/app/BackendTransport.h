#pragma once

#include "platform/backend/Transport.h"

#include <memory>

struct Options;

// The road to the server that the options name or, without one, to a backend of the game's own whose
// database lies in the data folder. Throws, with a line for the player, when that cannot start.
std::unique_ptr<platform::Transport> MakeBackendTransport(const Options& options);
