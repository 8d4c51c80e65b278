/*
 * Shapes texts for display and builds or reads the ones exchanged with services: grouped numbers,
 * shortened names, version numbers, chat channel ids and social profiles.
 */
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "shell/Util.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

std::string WithSeparators(std::string digits, std::size_t longest)
{
    // The limit counts a minus sign too. With 8, "1234567" becomes "1.234.567", but "123456789"
    // stays ungrouped.
    if (digits.size() > longest) return digits;
    const int first = digits.starts_with('-') ? 1 : 0;
    // Stopping at `first` keeps a separator from following the sign: "-123" stays as it is.
    for (int position = int(digits.size()) - 3; position > first; position -= 3) digits.insert(position, ".");
    return digits;
}

} // namespace

std::string Util::ConvertCoinsIntToString(std::int64_t amount)
{
    return WithSeparators(std::to_string(amount), 8);
}

std::string Util::InserThousandInToString(std::string digits)
{
    return WithSeparators(std::move(digits), 10);
}

std::string Util::CutOffString(std::string_view text, int cutOff)
{
    if (text.empty()) return "NA";
    if (int(engine::Utf8::Length(text)) <= cutOff) return std::string(text);
    // The dots count towards the limit: 12 characters cut at 10 keep 7 and add "...".
    return engine::Utf8::Left(text, std::max(cutOff - 3, 0)) + "...";
}

int Util::ConvertVersionToInt(std::string_view version)
{
    std::vector<std::string> pieces = engine::Split(version, '.');
    // Missing parts become empty and extra ones are dropped, so "2.5.1" gives 251; a text that
    // can't be parsed gives 0.
    pieces.resize(3);
    return engine::ParseNumber<int>(pieces[0] + pieces[1] + pieces[2]).value_or(0);
}

std::string Util::PlatformValue()
{
    return "AND";
}

std::string Util::GetChaennelID_Chat(std::string id1, std::string id2)
{
    std::erase(id1, '-');
    std::erase(id2, '-');
    // Ordering the ids gives both players the same channel whoever asks: "b-2" and "A-1" give
    // "A1_b2" in either order. Case is ignored for the comparison but kept in the result, and
    // equal ids give an empty text.
    const int order = engine::Utf8::ToUpper(id1).compare(engine::Utf8::ToUpper(id2));
    if (order == 0) return "";
    return order < 0 ? id1 + "_" + id2 : id2 + "_" + id1;
}

std::map<std::string, std::string> Util::DeserializeJSONProfile(std::string_view json)
{
    // Malformed JSON throws here, so callers must be ready for exceptions.
    const auto reply = nlohmann::ordered_json::parse(json);
    if (!reply.is_object()) throw std::invalid_argument("The social profile is not a JSON object");

    std::map<std::string, std::string> profile;
    // Absent keys are left out of the map, but a present one that isn't a string, null included,
    // makes `get` throw.
    for (const char* key : {"id", "first_name", "last_name", "email", "token_for_business", "gender", "name"})
        if (reply.contains(key)) profile[key] = reply[key].get<std::string>();
    if (reply.contains("age_range") && reply["age_range"].contains("min")) {
        const auto& age = reply["age_range"]["min"];
        // The minimum age may come as a number; `dump` turns 21 into "21".
        profile["age_range"] = age.is_string() ? age.get<std::string>() : age.dump();
    }
    return profile;
}
