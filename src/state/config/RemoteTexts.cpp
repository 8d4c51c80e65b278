/*
 * Takes the backend's editable texts in both languages at once and looks them up in the current
 * one, so a change of language needs no new configuration.
 */
#include "state/config/RemoteTexts.h"

#include "state/Changes.h"

void RemoteTexts::Initialize(const JsonView& config, Changes& changes)
{
    // Maps the backend's key to the key that callers pass to `Translate`; the backend's spelling
    // must stay as it is.
    static constexpr std::pair<const char*, const char*> keys[] = {
        {"sharer", TEXT_SHARER},
        {"update", MESSAGE_UPDATE},
        {"updateRequired", MESSAGE_UPDATE_FORCE},
        {"messageQuitMulti", MESSAGE_QUIT_MULTI},
        {"messageReminidNotif", MESSAGE_REMIND_NOTIF},
    };
    if (!config.IsObject()) return;
    Table italian, english;
    for (const auto& [remoteKey, textKey] : keys) {
        const JsonView text = config[remoteKey];
        if (!text) continue;
        italian[textKey] = text["it"].Required().TextOr();
        english[textKey] = text["en"].Required().TextOr();
    }
    // The tables are replaced, not merged: a text missing from the new configuration is dropped.
    changes.Set(dict_it, std::move(italian));
    changes.Set(dict_en, std::move(english));
}

std::string RemoteTexts::Find(const std::string& key)
{
    const Table& table = LangTranslate::IsItalian() ? dict_it : dict_en;
    const auto text = table.find(key);
    return text == table.end() ? "" : text->second;
}
