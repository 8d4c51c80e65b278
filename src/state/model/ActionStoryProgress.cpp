/*
 * Parses the stored text anew on each call, so callers should keep the result; one world with a
 * value of the wrong kind empties the whole map, not just its own entry.
 */
#include "state/model/ActionStoryProgress.h"

namespace Tessavo::General::Utils {

std::map<std::string, Parser::General::StoryProgress> ActionStoryProgress::Parsed() const
{
    const Json worlds = ParseJson(Value());
    std::map<std::string, Parser::General::StoryProgress> progress;
    try {
        for (const auto& [id, place] : JsonView(worlds).Members()) Read(place, progress[id]);
    } catch (const JsonError&) {
        return {};
    }
    return progress;
}

} // namespace Tessavo::General::Utils
