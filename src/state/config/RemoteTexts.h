#pragma once

#include "shell/LangTranslate.h"

#include <map>

class Changes;
class JsonView;

// The few texts that the backend can edit without a new version of the game.
class RemoteTexts {
public:
    static constexpr const char* MESSAGE_UPDATE = "MESSAGE_UPDATE";
    static constexpr const char* MESSAGE_UPDATE_FORCE = "MESSAGE_UPDATE_FORCE";
    static constexpr const char* TEXT_SHARER = "TEXT_SHARER";
    static constexpr const char* MESSAGE_QUIT_MULTI = "MESSAGE_QUIT_MULTI";
    static constexpr const char* MESSAGE_REMIND_NOTIF = "MESSAGE_REMIND_NOTIF";

    // Anything but an object leaves the texts alone.
    static void Initialize(const JsonView& config, Changes& changes);

    // Empty for a text that has not come.
    template <class... Markers>
    static std::string Translate(const std::string& key, const Markers&... markers)
    {
        return LangTranslate::Fill(Find(key), {markers...});
    }

private:
    using Table = std::map<std::string, std::string>;

    static std::string Find(const std::string& key);

    static inline Table dict_it;
    static inline Table dict_en;
};
