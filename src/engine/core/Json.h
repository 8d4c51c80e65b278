#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A JSON value that keeps the order of its keys.
using Json = nlohmann::ordered_json;

// A required value is missing or of the wrong kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Null for a text that is not JSON, or is nested absurdly deep.
Json ParseJson(std::string_view text);

// Compact. Bytes that are not UTF-8 are replaced, so it never fails.
std::string ToText(const Json& value);

// Reads JSON from outside leniently: 12 and "12" are the same number, true and "True" the same boolean, and
// a path may run through levels that are missing: `JsonView(reply)["data"]["coins"].IntOr(0)`.
// It does not own the document, which must outlive it.
class JsonView {
public:
    JsonView() = default;
    JsonView(const Json& document) : value(&document) {}

    // Absent when this is no object or lacks the key.
    JsonView operator[](std::string_view key) const;

    // Whether the value is there, whatever it is; null counts.
    explicit operator bool() const { return value != nullptr; }
    bool IsNull() const { return !value || value->is_null(); } // or absent
    bool IsObject() const { return value && value->is_object(); }
    bool IsList() const { return value && value->is_array(); }
    bool IsText() const { return value && value->is_string(); }

    // Required values: these throw `JsonError`. The text of a number or a boolean is its JSON.
    int Int() const;
    std::int64_t Long() const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    JsonView Required() const;
    JsonView Object() const;
    std::vector<JsonView> List() const;

    // Optional values: the fall-back stands for whatever is absent, null or unreadable.
    int IntOr(int fallback) const { return AsInt().value_or(fallback); }
    std::int64_t LongOr(std::int64_t fallback) const { return AsLong().value_or(fallback); }
    bool BoolOr(bool fallback) const { return AsBool().value_or(fallback); }
    std::string TextOr(std::string fallback = {}) const { return IsNull() ? fallback : Text(); }
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsLong() const;
    std::optional<bool> AsBool() const;

    // Empty when this is no list, or no object.
    std::vector<JsonView> Items() const;
    std::vector<std::pair<std::string, JsonView>> Members() const;

    // Copies that may be kept; null when the value is absent or of another kind.
    Json Copy() const { return value ? *value : Json(); }
    Json CopyObject() const { return IsObject() ? *value : Json(); }
    Json CopyList() const { return IsList() ? *value : Json(); }

    // The JSON that this text holds; null when it holds none.
    Json Embedded() const { return ParseJson(TextOr()); }

private:
    [[noreturn]] void Fail(std::string_view expected) const;

    const Json* value = nullptr;
    std::string name; // the last key of the path, for errors
};
