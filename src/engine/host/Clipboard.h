#pragma once

#include <string>

namespace engine {

// Puts `text` on the desktop's clipboard; false when there is no window to own it.
bool CopyToClipboard(const std::string& text);

} // namespace engine
