/*
 * Converts between UTF-8 and code points, and counts, cuts and changes letter case on the decoded
 * form. Decode calls TakeCharacter until the text is used up, and Encode builds the bytes again.
 * Malformed input therefore comes back from Left, ToLower and ToUpper with U+FFFD in its place.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t caseDistance = U'a' - U'A';

bool IsUpper(char32_t c)
{
    // The sign × lies among the capitals but is no letter; without the exception it would be
    // lowered to ÷.
    return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0x41 has none and stands alone, 0xC3 has two. Exactly
    // one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    // The mask keeps the payload of the lead: 0xC3 & 0x1F is 3, and with 0xA9 it becomes 3 << 6 |
    // 0x29 = 0xE9, "é".
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and begins the next character, so 0xC3 0x41 reads
        // as U+FFFD and "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // The table refuses overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80.
    return character < leastOfLength[length] || character > 0x10FFFF || isSurrogate ? replacement : character;
}

} // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    constexpr unsigned leadOf[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        // For 0xE9 one byte follows: the lead is 0xC0 | 3 and the next is 0x80 | 0x29.
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += char(leadOf[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += char(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

std::size_t Length(std::string_view text)
{
    return Decode(text).size();
}

std::string Left(std::string_view text, std::size_t count)
{
    return Encode(Decode(text).substr(0, count));
}

std::string ToLower(std::string_view text)
{
    std::u32string characters = Decode(text);
    for (char32_t& c : characters)
        if (IsUpper(c)) c += caseDistance;
    return Encode(characters);
}

std::string ToUpper(std::string_view text)
{
    std::u32string characters = Decode(text);
    // Below 0x20 the unsigned subtraction wraps to a huge value, which is no capital.
    for (char32_t& c : characters)
        if (IsUpper(c - caseDistance)) c -= caseDistance;
    return Encode(characters);
}

} // namespace engine::Utf8
