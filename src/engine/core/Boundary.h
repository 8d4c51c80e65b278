#pragma once

#include <string>
#include <vector>

// The engine's boundary: an exception stops the handler that threw it, not the game.
namespace engine::Boundary {

// Logs and records the exception that is being handled.
void ReportCurrentException();

// The messages of the latest exceptions caught here, oldest first.
const std::vector<std::string>& Errors();
void ClearErrors();

template <class Handler>
void Run(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace engine::Boundary
