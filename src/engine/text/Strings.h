#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everyday work on texts, without locale.
namespace engine {

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Drop, Keep };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Drop);

// Two upper-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string PercentEncode(std::string_view text);

// The whole text, blanks around it aside, as a number in range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace engine
