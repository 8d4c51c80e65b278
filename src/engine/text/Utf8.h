#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8, and are counted and cut in characters. A byte that belongs to no character reads as
// U+FFFD.
namespace engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
// At most the first `count` characters.
std::string Left(std::string_view text, std::size_t count);

// For the letters of ASCII and Latin-1, which cover both of the game's languages.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace engine::Utf8
