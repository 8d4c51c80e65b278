#pragma once

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Fonts.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"

namespace engine {

// The engine with all its services, in the order in which they need one another.
struct Runtime {
    Runtime(std::filesystem::path dataPath, Engine::Setup setup, bool useSoundDevice)
        : dataFolder(std::move(dataPath)), audio(useSoundDevice), engine(std::move(setup))
    {
    }
    ~Runtime() { Scenes::Get().Clear(); }

    DataFolder dataFolder;
    Settings settings;
    Resources resources{Resources::InstalledFolder() / "resources"};
    Fonts fonts;
    Audio audio;
    Engine engine;
    Web web;
};

} // namespace engine
