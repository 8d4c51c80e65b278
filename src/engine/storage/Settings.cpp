/*
 * Holds the settings in a map that is filled once from the data folder, which must therefore exist
 * first. Lookups use the map alone, and a change writes the whole map back through Save.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view fileName = "settings.json";

} // namespace

Settings::Settings()
{
    // With exceptions off, broken JSON parses to a discarded value, which is not an object, so it
    // takes the path below.
    const Json stored = Json::parse(DataFolder::Read(fileName).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        DataFolder::SetAside(fileName);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // The comparison catches a number that changed in the conversion: 3000000000 does not fit
        // an int and is left out. What is left out here also disappears from the file at the next
        // Save.
        if (value.is_number_integer() && value == value.get<int>()) values[key] = value.get<int>();
    }
}

void Settings::Set(std::string_view key, Value value)
{
    const auto entry = values.find(key);
    // An equal value costs no disk write. The kinds are compared too, so 1 and "1" differ.
    if (entry != values.end() && entry->second == value) return;
    values[std::string(key)] = std::move(value);
    Save();
}

void Settings::Delete(std::string_view key)
{
    if (Get().values.erase(std::string(key)) > 0) Get().Save();
}

void Settings::Save() const
{
    Json stored = Json::object();
    for (const auto& [key, value] : values)
        stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // The replace handler turns invalid UTF-8 into U+FFFD, where dump would otherwise throw.
    DataFolder::Write(fileName, stored.dump(1, ' ', false, Json::error_handler_t::replace));
}

} // namespace engine
