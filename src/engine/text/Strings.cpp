/*
 * Trims, searches, splits, encodes and parses text, working on bytes except where ParseBool lowers
 * the letter case through Utf8. Trim returns a view into its argument, which must outlive the
 * result; Split and the replacing and encoding functions return strings of their own.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

namespace engine {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // For "  ab " the first index is 2 and the last is 3, so the length is 3 + 1 - 2 = 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again: replacing "a" by "aa" in "aa" gives "aaaa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty)
{
    std::vector<std::string> pieces;
    // The `<=` allows a last pass at the very end, so that "a," with Keep gives "a" and "", and an
    // empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    // As a plain char, a byte from 0x80 up could be negative and print with a minus sign.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02X}", byte);
    return hex;
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    // Each byte is encoded by itself, so "é" in UTF-8 becomes "%C3%A9".
    for (const char c : text)
        encoded += unreserved.find(c) != text.npos ? std::string(1, c) : '%' + ToHex({&c, 1});
    return encoded;
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = Utf8::ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

} // namespace engine
