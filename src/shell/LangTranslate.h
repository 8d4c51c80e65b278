#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// A placeholder of a translated text, such as "[%num]", and what replaces it.
struct LangMarker {
    std::string marker;
    std::string text;

    LangMarker(std::string marker, std::string text) : marker(std::move(marker)), text(std::move(text)) {}
    LangMarker(std::string marker, int number) : LangMarker(std::move(marker), std::to_string(number)) {}
};

// Turns text keys into the player's language, which is chosen once a process.
class LangTranslate {
public:
    static inline std::string LanguagePrefix = "en";

    // Chooses the language and loads its table.
    static void Init();

    // Replaces the table by the lines "key|text" of `fileContent`.
    static void Init(std::string_view fileContent);

    // The text of `key` with the markers replaced in order. A missing key gives no text, never the key.
    template <class... Markers>
    static std::string Translate(std::string_view key, const Markers&... markers)
    {
        return Fill(Find(key), {markers...});
    }

    // Turns "\n" into line breaks and replaces the markers, in a text from any source.
    static std::string Fill(std::string text, std::initializer_list<LangMarker> markers);

    static bool IsItalian() { return LanguagePrefix == "it"; }

    // "it" on an Italian system, and "en" on any other.
    static std::string SystemLanguage();

private:
    friend std::string Tr(std::string_view key, std::initializer_list<LangMarker> markers);

    static std::string Find(std::string_view key);

    static inline std::optional<std::unordered_map<std::string, std::string>> LanguageDictionary;
};

// Short for `LangTranslate::Translate`: `Tr("PLAY")`, `Tr("REWARD_EXP", {{"[%num]", 12}})`.
std::string Tr(std::string_view key, std::initializer_list<LangMarker> markers = {});
