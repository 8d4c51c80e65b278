/*
 * Fills the global state that other code reads, then times the logo and the change of scene.
 * OnCreate calls PrepareProcess, and OnStart queues two delayed calls: the logo at 0.2 and the
 * main menu at `waitLoad`, 3 by default. The built-in deck's coordinates are decoded into Globals
 * and also stored, still enciphered, in the data folder.
 */
#include "shell/startup/HandleIntro.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "platform/PushService.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "shell/startup/HandleDisclaimerScene.h"
#include "shell/util/AndroidVersion.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"

#include <spdlog/spdlog.h>

void HandleIntro::PrepareProcess()
{
    platform::PushService::Get().CheckDependencies([](bool available) {
        ConstantsApp::FIREBASE_READY = available;
        spdlog::info("Push messages and analytics are {}", available ? "ready" : "not available");
    });
    ConstantsApp::VERSION = ConstantsApp::VERSION_ANDROID;
    Globals::ANDROID_SDK_VERSION = AndroidVersion::SDK_INT();
    spdlog::info("ANDROID SDK VERSION: {}", Globals::ANDROID_SDK_VERSION);
    // VERSION must be assigned before this, because the number is derived from it.
    ConstantsApp::VERSION_INT = Util::ConvertVersionToInt(ConstantsApp::VERSION);
    // The exchange sets the flag and returns its old value, so the ratios are calculated once even
    // if the intro is loaded again.
    if (!std::exchange(Globals::ASPECT_RATIO_CALCULATED, true)) Util::CalculateAspectRatio();
    LangTranslate::Init();
    LoadLocalCards();
    if (!engine::Settings::Has(HandleDisclaimerScene::DISCLAIMER_SHOWED))
        engine::Settings::SetString(HandleDisclaimerScene::DISCLAIMER_SHOWED, "true");
}

void HandleIntro::OnStart()
{
    constexpr float logoDelay = 0.2f;
    Globals::IS_START_LOADING_COMPLETE = true;
    Invoke(&HandleIntro::LoadMainMenuScene, waitLoad);
    Invoke(&HandleIntro::StartAnimLogo, logoDelay);
}

void HandleIntro::LoadLocalCards()
{
    const std::string enciphered = engine::Resources::LoadText("Cards/cards_uv");
    Globals::DECK_UV = Util::DecodeToString(enciphered);
    // The file is never replaced, so a missing resource must not leave an empty one behind.
    if (!enciphered.empty()) SaveDeckUV_Encode(enciphered, "cards");
}

// Downloaded decks share this copy of the coordinates.
void HandleIntro::SaveDeckUV_Encode(std::string_view uv, std::string_view key)
{
    // The file name is the enciphered key in hex digits, so a reader has to encode the same key to
    // find the file.
    const std::string name = Util::EncodeFromString(key);
    if (!engine::DataFolder::Has(name)) engine::DataFolder::Write(name, uv);
}

void HandleIntro::LoadMainMenuScene()
{
    if (Globals::IS_START_LOADING_COMPLETE) engine::Scenes::Load(ConstantsApp::MAIN_MENU_SCENE);
}
