#pragma once

#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"
#include "shell/LangTranslate.h"
#include "state/ConstantsApp.h"

// The packaged help text of that name in the player's language, with the game's version filled in; empty when
// there is none.
inline std::string LoadHelpText(const std::string& name)
{
    const std::string text =
        engine::Resources::LoadText("Help/" + LangTranslate::LanguagePrefix + "/" + name);
    return engine::ReplaceAll(engine::Trim(text), "[%version]", ConstantsApp::VERSION);
}
