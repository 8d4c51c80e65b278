#pragma once

#include "app/Options.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "platform/DesktopServices.h"
#include "platform/PushService.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Device.h"

// The game put together: the engine, the platform's services and the scenes. A window or the driver runs it.
class App {
public:
    // What differs between a real run and a driven one.
    struct Host {
        glm::ivec2 screenSize{};
        std::function<std::int64_t()> wallClock; // milliseconds since 1970-01-01 UTC
        bool isInteractive = false;              // a person is there: use the sound device and the browser
    };

    // Throws, with a line for the player, when the game cannot start.
    App(const Options& options, const Host& host);
    ~App();

    // Opens a window and plays until it is closed; returns the program's exit code. `registerMoreScenes` runs
    // before the first scene is asked for.
    static int RunInWindow(const Options& options, const std::function<void()>& registerMoreScenes = {},
                           const engine::Window::Watch& watch = {});

    // Asks for the scene that the options name, or the disclaimer.
    void Start();

private:
    std::string firstScene;
    engine::Runtime runtime;
    platform::Device device;
    platform::DesktopServices services;
    platform::BackendClient backend;
    platform::PushService push{backend};
};
