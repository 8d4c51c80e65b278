#pragma once

#include <string>

// A request that waits to be delivered.
struct DataRequestQueue {
    std::string idRequest; // only labels the line; it is never sent
    std::string eventKey;  // "score" or "TestScript"
    std::string jsonScriptData;
    std::string contentRequest; // its line in the file: id|{"eventKey":key}|request

    DataRequestQueue(std::string eventKey, std::string jsonScriptData);
    // From the fields of a stored line, and that line.
    DataRequestQueue(std::string id, std::string_view eventKeyRaw, std::string jsonScriptData,
                     std::string contentRequest);

    bool operator==(const DataRequestQueue&) const = default;

private:
    void FormatRequest();
};
