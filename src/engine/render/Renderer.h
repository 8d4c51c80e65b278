#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sdl.h"

#include <list>
#include <map>

namespace engine {

// Draws lists with an SDL renderer. Each thing is painted once at the size it appears and then only copied.
// While its size changes from frame to frame, a near size is stretched instead.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target) : target(target) {}

    // The list as a picture, without a window.
    static Bitmap Photograph(const DrawList& list, int width, int height);

    void Draw(const DrawList& list);

    // Whether drawing the same list again would be sharper.
    bool IsRough() const { return rough; }

private:
    struct Raster {
        decltype(DrawCommand::what) what;
        Vec2 points{};
        float scale = 0;
        glm::ivec2 size{};
        int margin = 0;
        bool isOpaque = false;
        SdlPtr<SDL_Texture> texture;
        int lastUsed = 0;
        float stoodInFor = 0; // the scale at which it was last stretched
    };
    struct Source {
        Bitmap bitmap;
        bool isAtlas = false;
        int lastUsed = 0;
    };

    void Draw(const DrawCommand& command);
    Raster& RasterFor(const DrawCommand& command, float scale);
    Raster Paint(const DrawCommand& command, float scale);
    const Bitmap& SourceOf(const Sprite& sprite);
    void Forget();

    SDL_Renderer* target;
    std::list<Raster> rasters;
    std::map<std::shared_ptr<const Texture>, Source> sources;
    int frame = 0;
    bool rough = false;
};

} // namespace engine
