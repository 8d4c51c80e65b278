/*
 * Chooses a language, reads its table of texts and looks keys up in it. The first lookup loads the
 * table if nothing has done so yet; `Tr` then passes the found text through `Fill`, which puts in
 * line breaks and marker values. The table and the prefix are static, and so shared by all
 * callers.
 */
#include "shell/LangTranslate.h"

#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "platform/device/Device.h"
#include "state/UserLocalData.h"

#include <spdlog/spdlog.h>

using engine::Resources;

std::string LangTranslate::SystemLanguage()
{
    return platform::Device::Language() == "it" ? "it" : "en";
}

void LangTranslate::Init()
{
    // A saved choice wins over the system's language. If it has no table, the English one is
    // loaded, but `LanguagePrefix` keeps the saved choice.
    LanguagePrefix = engine::Settings::FindString(UserLocalData::KEY_LANG).value_or(SystemLanguage());
    spdlog::info("Language: {}", LanguagePrefix);
    const std::optional<std::string> table = Resources::FindText("Lang/" + LanguagePrefix);
    Init(table ? *table : Resources::LoadText("Lang/lang_en"));
}

void LangTranslate::Init(std::string_view fileContent)
{
    LanguageDictionary.emplace();
    for (const std::string& line : engine::Split(fileContent, '\n')) {
        // Keeping empty pieces lets "KEY|" define an empty text. A line without a bar is skipped,
        // and "A|b|c" gives "b" for "A".
        std::vector<std::string> pieces = engine::Split(line, '|', engine::EmptyPieces::Keep);
        // Of two lines with the same key the first one counts.
        if (pieces.size() >= 2) LanguageDictionary->try_emplace(std::move(pieces[0]), std::move(pieces[1]));
    }
}

std::string LangTranslate::Fill(std::string text, std::initializer_list<LangMarker> markers)
{
    // The table holds a backslash and an "n", not a real break. This comes before the markers, so
    // their values are inserted as they are.
    text = engine::ReplaceAll(text, "\\n", "\n");
    for (const LangMarker& marker : markers) text = engine::ReplaceAll(text, marker.marker, marker.text);
    return text;
}

std::string LangTranslate::Find(std::string_view key)
{
    if (!LanguageDictionary) Init();
    const auto entry = LanguageDictionary->find(std::string(key));
    if (entry != LanguageDictionary->end()) return entry->second;
    if (Resources::Exists()) Resources::NoteMissing(key);
    return "";
}

std::string Tr(std::string_view key, std::initializer_list<LangMarker> markers)
{
    return LangTranslate::Fill(LangTranslate::Find(key), markers);
}
