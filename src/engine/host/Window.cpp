/*
 * Opens an SDL window and turns its events into the engine's input. Each turn of Run handles the
 * queued events, updates the screen's shape, steps the engine, draws if the draw list changed, and
 * then waits for the next frame or, when the engine is idle, for an event. Parts holds the SDL
 * objects and the state that drawing and sleeping share: its exposed flag asks for a redraw and
 * also keeps the loop from sleeping.
 */
#include "engine/host/Window.h"

#include "engine/Engine.h"
#include "engine/core/Boundary.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds framePeriod(1.0 / 60);
constexpr glm::ivec2 portrait{9, 16};
constexpr glm::ivec2 smallestWindow{270, 480};
constexpr int tallestDefault = 1120;
constexpr float displayShare = 0.9f;

const std::map<SDL_Keycode, Key> keyOf{
    {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},     {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_LEFT, Key::Left},        {SDLK_RIGHT, Key::Right},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},        {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown}};

// SDL falls back on drivers that show nothing; that is no display unless it was asked for.
struct Video {
    Video()
    {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Or the software renderer would load the graphics driver all the same, which triples the memory.
        const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (renderer && renderer == std::string_view("software"))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const bool hasDisplay =
            SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
        if (!hasDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
            (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")))
            throw std::runtime_error("there is no display to open a window on");
    }
    ~Video() { SDL_Quit(); }
};

// The largest 9:16 size in whole steps that fits nine tenths of the display's usable height, up to
// 1120. A usable height of 1040 gives 936, and 936 / 16 = 58 steps, so 522 by 928.
glm::ivec2 FittingSize()
{
    SDL_Rect usable{0, 0, tallestDefault, tallestDefault};
    SDL_GetDisplayUsableBounds(0, &usable);
    return portrait * (std::min(tallestDefault, int(float(usable.h) * displayShare)) / portrait.y);
}

void PushKey(const SDL_KeyboardEvent& event)
{
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)))
        Input::Push(std::string(SdlPtr<char>(SDL_GetClipboardText()).get()));
    const auto key = keyOf.find(event.keysym.sym);
    // Holding Escape goes back only once, while the other keys repeat as they are held.
    if (key != keyOf.end() && !(event.repeat && key->second == Key::Back)) Input::Push(key->second);
}

} // namespace

struct Window::Parts {
    // Members are destroyed from the last to the first, so the renderer goes before its target,
    // the target before its window, and SDL shuts down after them all.
    Video video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> target;
    std::optional<Renderer> renderer;
    DrawList shown;
    bool exposed = true;
    Clock::time_point listed; // when the last draw list was ready

    Vec2 ToPixels(int x, int y) const;
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    bool DrawIfChanged();
    void SleepUntilNeeded();
};

Window::Window(const std::string& title, std::optional<glm::ivec2> size) : parts(std::make_unique<Parts>())
{
    if (!size) size = FittingSize();
    parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size->x, size->y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window no renderer is made, so the one check of the target below covers both
    // failures.
    if (parts->window) parts->target.reset(SDL_CreateRenderer(parts->window.get(), -1, 0));
    if (!parts->target) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(parts->window.get(), smallestWindow.x, smallestWindow.y);
    parts->renderer.emplace(parts->target.get());
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(parts->target.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(std::string_view resourcePath)
{
    // The surface only borrows the bitmap's pixels; SDL copies them into the window's icon before
    // both are gone.
    if (const auto icon = Bitmap::Decode(Resources::LoadText(resourcePath)))
        SDL_SetWindowIcon(parts->window.get(), SurfaceOver(*icon).get());
}

void Window::Run(const Watch& watch)
{
    // A post from another thread pushes an event, which ends SDL's wait in SleepUntilNeeded.
    // Handle ignores the event itself; it is there to make the loop look again.
    MainThread::Get().SetWake([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
    Engine& engine = Engine::Get();
    Clock::time_point last = Clock::now();
    while (!engine.IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) parts->Handle(event);
        Screen::SetShape(
            {PixelSize().x, PixelSize().y, Screen::GetShape().safeTop, Screen::GetShape().safeBottom});

        const Clock::time_point start = Clock::now();
        engine.Step(Seconds(start - std::exchange(last, start)).count());
        bool drew = false;
        parts->listed = {};
        Boundary::Run([&] { drew = parts->DrawIfChanged(); });
        if (watch) {
            const Clock::time_point end = Clock::now();
            const Clock::time_point listed = parts->listed == Clock::time_point() ? end : parts->listed;
            watch({Seconds(listed - start).count(), Seconds(end - start).count(), drew});
        }

        if (!drew && engine.IdleSeconds() > framePeriod.count()) {
            parts->SleepUntilNeeded();
            // The frame after a sleep has an ordinary length, so that a motion that it starts does not jump.
            const Seconds slept = std::max<Seconds>(Seconds(0), Clock::now() - last - framePeriod);
            engine.Sleep(slept.count());
            // When 500 ms have passed since the turn's start, last moves on by about 483 ms, so
            // the next step sees about 17 ms.
            last += std::chrono::duration_cast<Clock::duration>(slept);
        } else {
            std::this_thread::sleep_until(start + framePeriod);
        }
    }
    MainThread::Get().SetWake({});
}

// Waits for events until the idle time that the engine gave at the start has passed. After each
// event it asks again, and it returns early when the window needs drawing, the game quits or the
// engine is no longer idle.
void Window::Parts::SleepUntilNeeded()
{
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(Engine::Get().IdleSeconds()));
    while (!exposed && !Engine::Get().IsQuitting() && Engine::Get().IdleSeconds() > 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        SDL_Event event;
        if (left <= 0 || !SDL_WaitEventTimeout(&event, int(left))) return;
        Handle(event);
    }
}

bool Window::Parts::DrawIfChanged()
{
    // Clearing the flag here lets the loop sleep while minimised; the window event that restores
    // the window sets it again.
    if (!Engine::Get().HasFocus()) return exposed = false;
    DrawList list = Engine::Get().BuildDrawList();
    listed = Clock::now();
    // The exchange comes first, so the flag is used up here and an exposed window is drawn even
    // when its list is unchanged. A renderer that reports itself rough is drawn again as well.
    if (!std::exchange(exposed, false) && list == shown && !renderer->IsRough()) return false;
    shown = std::move(list);
    renderer->Draw(shown);
    SDL_RenderPresent(target.get());
    return true;
}

Vec2 Window::Parts::ToPixels(int x, int y) const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // SDL gives the mouse in window units, which can be coarser than pixels on a high-density
    // display: in a 450 by 800 window with 900 by 1600 pixels, (100, 50) becomes (200, 100).
    return Vec2(x, y) * Screen::Size() / Vec2(size);
}

void Window::Parts::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return Engine::Quit();
    case SDL_WINDOWEVENT: return Handle(event.window);
    case SDL_KEYDOWN: return PushKey(event.key);
    case SDL_TEXTINPUT: return Input::Push(std::string(event.text.text));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Input::Push(
            Touch{event.button.state == SDL_PRESSED ? Touch::Phase::Began : Touch::Phase::Ended,
                  ToPixels(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        return Input::Push(Touch{Touch::Phase::Moved, ToPixels(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
        return Input::Push(Wheel{ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                                 {event.wheel.preciseX, event.wheel.preciseY}});
    default: return;
    }
}

void Window::Parts::Handle(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Get().SetFocus(false);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        Engine::Get().SetFocus(true);
    // Whatever happened to the window, its content may be gone or its size changed, so the next
    // drawing must not be skipped.
    exposed = true;
}

} // namespace engine
