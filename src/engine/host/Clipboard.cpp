/*
 * Sets the clipboard through SDL, refusing while its video subsystem is not running.
 */
#include "engine/host/Clipboard.h"

#include <SDL.h>

namespace engine {

bool CopyToClipboard(const std::string& text)
{
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace engine
