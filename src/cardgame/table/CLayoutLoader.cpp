/*
 * Turns the text of a layout file into a map from a thing's name to its pose and depth, plus the
 * screen size the layout was made for. LoadLayout fetches the text and ProcessData splits it into
 * lines, fields and numbers. Bad numbers fall back to defaults, so parsing goes on to the end of
 * the text.
 */
#include "cardgame/table/CLayoutLoader.h"

#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"

#include <spdlog/spdlog.h>

using namespace engine;

namespace {

constexpr char LINESEPARATOR = '\n', FIELDSEPARATOR = '|', PARAMSEPARATOR = '=', VALUESEPARATOR = ';';
constexpr std::size_t fieldsOfAnObject = 5;

// Up to three numbers; one that does not parse is logged with its axis and counts as 0.
Vec3 ParseAxes(const std::vector<std::string>& pieces, Vec3 result, const char* error)
{
    // An axis without a piece keeps the value passed in: "0.5;0.3" with a default z of 1 gives
    // (0.5, 0.3, 1).
    for (int axis = 0; axis < std::min(3, int(pieces.size())); ++axis) {
        const std::string_view piece = Trim(pieces[axis]);
        // The comparison yields 0 or 1, the number of characters to skip, so "+0.5" is parsed as
        // "0.5".
        const std::optional<float> number = ParseNumber<float>(piece.substr(piece.starts_with('+')));
        if (!number) spdlog::error("{} {}", error, "XYZ"[axis]);
        result[axis] = number.value_or(0);
    }
    return result;
}

} // namespace

void CLayoutLoader::LoadLayout(std::string_view fileName)
{
    ProcessData(Resources::LoadText(fileName));
}

void CLayoutLoader::ProcessData(std::string_view textData)
{
    // Only the map is emptied; ScreenSize keeps its earlier value if the new text has no usable
    // screen line.
    layoutData.clear();
    for (const std::string& line : Split(textData, LINESEPARATOR)) {
        // The mark counts anywhere in the line, so a remark after an entry drops the entry too.
        if (Contains(line, "//")) continue;
        if (Contains(line, "screen")) {
            const std::vector<std::string> sides = Split(line, PARAMSEPARATOR, EmptyPieces::Keep);
            const auto values = Split(sides.size() >= 2 ? sides[1] : "", VALUESEPARATOR, EmptyPieces::Keep);
            if (values.size() >= 2)
                ScreenSize = ParseAxes({values[0], values[1]}, Vec3(0), "Error screen size");
            continue;
        }
        // Empty fields are kept because the fields are told apart by position, not by their
        // letters.
        const std::vector<std::string> fields = Split(Trim(line), FIELDSEPARATOR, EmptyPieces::Keep);
        if (fields.size() < fieldsOfAnObject) continue;
        // With a repeated name the first line wins, since emplace leaves an existing entry alone.
        layoutData.emplace(fields[0], TLayoutObject{String2Vector(fields[1], 0), String2Vector(fields[2], 0),
                                                    String2Vector(fields[3], 1), String2Int(fields[4], 0)});
    }
}

Vec3 CLayoutLoader::String2Vector(std::string_view field, float defaultZ)
{
    // Without a "=" find gives npos, and npos + 1 wraps to 0, so the whole field is read as the
    // value.
    const auto pieces =
        Split(field.substr(field.find(PARAMSEPARATOR) + 1), VALUESEPARATOR, EmptyPieces::Keep);
    const Vec3 fallback{0, 0, defaultZ};
    return pieces.size() == 2 || pieces.size() == 3 ? ParseAxes(pieces, fallback, "Error String2Vector")
                                                    : fallback;
}

int CLayoutLoader::String2Int(std::string_view field, int defaultV)
{
    const std::vector<std::string> sides = Split(field, PARAMSEPARATOR, EmptyPieces::Keep);
    return sides.size() == 2 ? ParseNumber<int>(sides[1]).value_or(defaultV) : defaultV;
}
