/*
 * Reads the tournament tiers in the current language into a table keyed by code, from which the
 * name lookups answer. Only the current language is kept, so another language needs `Initialize`
 * to run again.
 */
#include "state/config/ConfigTorneo.h"

#include "engine/text/Strings.h"
#include "shell/LangTranslate.h"
#include "state/Changes.h"
#include "state/ConstantsApp.h"

void ConfigTorneo::Initialize(const JsonView& configList, Changes& changes)
{
    if (!configList.IsList()) return;
    const std::string& language = LangTranslate::LanguagePrefix;
    std::map<std::string, DataTorneoConfig> tiers;
    for (const JsonView& tier : configList.Items()) {
        const std::string name = tier["name"][language].Text();
        const std::string prefix = tier["titlePrefix"][language].Text();
        // Two tiers of the same type share a code, and the later one replaces the earlier.
        tiers[CodeOf(tier["id"].Text())] = {name, prefix};
        if (const JsonView title = tier["defaultTitle"])
            changes.Set(DEFAULT_TITLE, title[language].TextOr(BeginnerTitle));
    }
    changes.Set(dictDataTorneo, std::move(tiers));
}

// The comparison is by text, so a configured title equal to `BeginnerTitle` is translated too.
std::string ConfigTorneo::ShownDefaultTitle()
{
    return DEFAULT_TITLE == BeginnerTitle ? Tr("DEFAULT_TITLE") : DEFAULT_TITLE;
}

std::string ConfigTorneo::NameOf(const std::string& code)
{
    const auto tier = dictDataTorneo.find(code);
    return tier == dictDataTorneo.end() ? code : tier->second.nameTorneo;
}

std::string ConfigTorneo::ShortNameOf(const std::string& code)
{
    // `NameOf` would answer an unknown code with the code itself, which must not be split into
    // words.
    if (!dictDataTorneo.contains(code)) return {};
    const std::vector<std::string> words = engine::Split(NameOf(code), ' ');
    return words.size() < 2 ? "" : words[LangTranslate::IsItalian() ? 1 : 0];
}

// A fixed list, independent of the table: a tier can have a name here and still not be playable.
bool ConfigTorneo::IsSupported(const std::string& code)
{
    return code == ConstantsApp::T_PRINCIPIANTI || code == ConstantsApp::T_REGIONALE ||
           code == ConstantsApp::T_NAZIONALE;
}
