/*
 * Parses text into JSON and reads it through views that point into the document, which therefore
 * has to outlive them. Looking up a member never throws; the error comes only when a strict reader
 * such as `Int` or `Object` is asked for a value that doesn't fit, while `AsInt` and its like
 * return an empty optional.
 */
#include "engine/core/Json.h"

#include "engine/text/Strings.h"

#include <fmt/format.h>

namespace {

// Copying and printing recurse, so a hostile document could otherwise overflow the stack.
constexpr int deepestNesting = 64;

} // namespace

Json ParseJson(std::string_view text)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // The parser's own exceptions are switched off, but this one still leaves `parse` and is
        // caught below, so a document that is too deep ends as null, just like a malformed one.
        if (depth > deepestNesting) throw JsonError("nested too deep");
        return true;
    };
    try {
        Json parsed = Json::parse(text, limitDepth, false);
        return parsed.is_discarded() ? Json() : parsed;
    } catch (const JsonError&) {
        return {};
    }
}

std::string ToText(const Json& value)
{
    // Writes compact text. Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonView JsonView::operator[](std::string_view key) const
{
    JsonView member;
    // The name is kept even if nothing is found, so that a later failure can say which member was
    // meant. A lookup in something that is no object gives a view without a value, so lookups can
    // be chained.
    member.name = key;
    if (!IsObject()) return member;
    if (const auto found = value->find(member.name); found != value->end()) member.value = &*found;
    return member;
}

void JsonView::Fail(std::string_view expected) const
{
    throw JsonError(fmt::format("\"{}\" is not {}", name, expected));
}

std::optional<int> JsonView::AsInt() const
{
    return engine::ParseNumber<int>(TextOr());
}

std::optional<std::int64_t> JsonView::AsLong() const
{
    return engine::ParseNumber<std::int64_t>(TextOr());
}

std::optional<bool> JsonView::AsBool() const
{
    return engine::ParseBool(TextOr());
}

int JsonView::Int() const
{
    if (const auto number = AsInt()) return *number;
    // `Fail` always throws, so no value has to be returned after it.
    Fail("a whole number");
}

std::int64_t JsonView::Long() const
{
    if (const auto number = AsLong()) return *number;
    Fail("a whole number");
}

float JsonView::Float() const
{
    if (const auto number = engine::ParseNumber<double>(TextOr())) return float(*number);
    Fail("a number");
}

bool JsonView::Bool() const
{
    if (const auto flag = AsBool()) return *flag;
    Fail("a boolean");
}

std::string JsonView::Text() const
{
    if (IsNull()) Fail("a text");
    // A text comes back without quotes, anything else as its JSON: the number 5 gives "5".
    return IsText() ? value->get<std::string>() : ToText(*value);
}

JsonView JsonView::Required() const
{
    // Tests presence only: a member that is there but holds a JSON null passes.
    if (!value) Fail("present");
    return *this;
}

JsonView JsonView::Object() const
{
    if (!IsObject()) Fail("an object");
    return *this;
}

std::vector<JsonView> JsonView::List() const
{
    if (!IsList()) Fail("a list");
    return Items();
}

std::vector<JsonView> JsonView::Items() const
{
    // Anything but a list counts as empty here, while `List` throws for it.
    if (!IsList()) return {};
    return std::vector<JsonView>(value->begin(), value->end());
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const
{
    std::vector<std::pair<std::string, JsonView>> members;
    if (!IsObject()) return members;
    for (const auto& member : value->items()) members.emplace_back(member.key(), member.value());
    return members;
}
