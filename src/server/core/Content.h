#pragma once

#include "server/core/Json.h"

#include <filesystem>

namespace server {

// What the backend offers and pays: the JSON files of its content folder, checked when they are read.
struct Content {
    // Throws with the name of the file and the key that cannot be used.
    explicit Content(std::filesystem::path folder);

    // The file store's file at `relative`, unless there is none or the name leaves the store.
    std::optional<std::filesystem::path> FilePath(std::string_view relative) const;

    std::filesystem::path folder;
    Json configs;      // sent to the game as they are, with the story's worlds added
    Json rules;        // the backend's own tunables
    Json store;        // the catalogue
    Json achievements; // a list
    Json bots;         // a list
    Json remote;       // the remote-configuration values
};

} // namespace server
