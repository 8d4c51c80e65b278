/*
 * Ties objects made by SDL to unique pointers, so that each is released by the SDL function that
 * matches its type.
 */
#pragma once

#include <SDL.h>
#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // For strings that SDL allocates and leaves to the caller to free.
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

struct Bitmap;

// A view of the bitmap's pixels, which must outlive it.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

} // namespace engine
