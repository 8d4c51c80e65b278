/*
 * Turns client text into a JSON object and reads its members by type, each reader going through
 * Member so that an absent or mistyped value ends in a Refusal before it is converted.
 */
#include "server/core/Json.h"

namespace server {
namespace {

constexpr int deepestNesting = 32;

const Json& Member(const Json& object, const std::string& key, bool (Json::*isOfType)() const noexcept)
{
    const auto member = object.find(key);
    if (member == object.end() || !(*member.*isOfType)())
        throw Refusal('"' + key + "\" is missing or of the wrong type");
    return *member;
}

} // namespace

std::string FailureReply(const Refusal& refusal)
{
    return Json{{"status", refusal.code.status},
                {"reason_code", refusal.code.reason},
                {"status_message", refusal.what()}}
        .dump();
}

Json ParseObject(std::string_view text)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting) throw Refusal("The request is nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error yields a discarded value, which is no object and so
    // meets the same refusal as an array. The Refusal thrown by the callback still passes through.
    Json parsed = Json::parse(text, limitDepth, false);
    if (!parsed.is_object()) throw Refusal("The request is no JSON object");
    return parsed;
}

std::string TextAt(const Json& object, const std::string& key, std::size_t mostBytes)
{
    std::string text = Member(object, key, &Json::is_string);
    if (text.size() > mostBytes) throw Refusal('"' + key + "\" is too long");
    return text;
}

int IntAt(const Json& object, const std::string& key, int least, int most)
{
    // A double keeps a 64-bit integer from wrapping before the check: 4294967297 is refused as too
    // large, where an int could have read it as 1.
    const double number = Member(object, key, &Json::is_number_integer);
    if (number < least || number > most) throw Refusal('"' + key + "\" is out of range");
    return int(number);
}

bool BoolAt(const Json& object, const std::string& key)
{
    return Member(object, key, &Json::is_boolean);
}

} // namespace server
