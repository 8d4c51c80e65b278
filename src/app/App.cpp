/*
 * Puts the game together and runs it in a desktop window. RunInWindow opens the window, builds the
 * App on its pixel size, lets the caller add scenes, and only then asks for the first scene and
 * enters the window's loop. Scenes are registered in the constructor and cleared in the
 * destructor, while the services they use still exist.
 */
#include "app/App.h"

#include "BuildSettings.h"
#include "app/BackendTransport.h"
#include "app/Scenes.h"

#include <chrono>
#include <malloc.h>
#include <random>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

using namespace engine;

namespace {

Engine::Setup EngineSetup(const Options& options, const App::Host& host)
{
    // A seed from the options makes a run repeatable; otherwise each run draws its own.
    return {{host.screenSize.x, host.screenSize.y, options.safeTop, options.safeBottom},
            options.seed ? *options.seed : std::random_device()(),
            host.wallClock};
}

std::int64_t SystemClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void LogToStandardError()
{
    // Standard output stays free for what a program prints as its result.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
    spdlog::set_pattern("%T %^%l%$: %v");
}

} // namespace

App::App(const Options& options, const Host& host)
    : firstScene(options.scene.empty() ? "disclaimer" : options.scene),
      runtime(options.dataDir, EngineSetup(options, host), host.isInteractive),
      device(options.language, host.isInteractive),
      backend(MakeBackendTransport(options), BuildSettings::AppId)
{
    LogToStandardError();
    RegisterScenes();
}

// The scenes go first, since their objects use the services to the last.
App::~App()
{
    Scenes::Get().Clear();
}

void App::Start()
{
    Scenes::Load(firstScene);
}

int App::RunInWindow(const Options& options, const std::function<void()>& registerMoreScenes,
                     const engine::Window::Watch& watch)
{
    // Decoded pictures are large and short-lived: have their memory go back to the system when they are
    // freed.
    constexpr int largeBlock = 256 << 10;
    // Blocks from 256 KiB up get their own mapping, which is unmapped on free. Setting the
    // threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    try {
        Window window("Briscola", options.size);
        // Declared after the window, so the game is torn down while the window still exists, also
        // when an exception is thrown.
        App app(options, {window.PixelSize(), SystemClock, true});
        window.SetIcon("WindowIcon");
        if (registerMoreScenes) registerMoreScenes();
        app.Start();
        window.Run(watch);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "briscola: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
