#pragma once

#include "engine/core/Current.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Texts and integers by key, kept in the data folder. Every change is on the disk when its call returns.
// A value of the other kind reads as absent.
class Settings : public Current<Settings> {
public:
    Settings();

    static bool Has(std::string_view key) { return Get().values.contains(key); }
    static std::optional<std::string> FindString(std::string_view key) { return Find<std::string>(key); }
    static std::optional<int> FindInt(std::string_view key) { return Find<int>(key); }
    static std::string GetString(std::string_view key) { return FindString(key).value_or(""); }
    static int GetInt(std::string_view key, int absent = 0) { return FindInt(key).value_or(absent); }

    static void SetString(std::string_view key, std::string value) { Get().Set(key, std::move(value)); }
    static void SetInt(std::string_view key, int value) { Get().Set(key, value); }
    static void Delete(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    static std::optional<T> Find(std::string_view key)
    {
        const auto entry = Get().values.find(key);
        const T* value = entry == Get().values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }
    void Set(std::string_view key, Value value);
    void Save() const;

    std::map<std::string, Value, std::less<>> values;
};

} // namespace engine
