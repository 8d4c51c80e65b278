#pragma once

#include "shell/util/ActionVariable.h"
#include "state/model/TypedRecords.h"

namespace Tessavo::General::Utils {

// The observable JSON text of the player's place in each story world.
class ActionStoryProgress : public ActionVariable<std::string> {
public:
    using ActionVariable::ActionVariable;

    // By world id. A text that cannot be read is no progress.
    std::map<std::string, Parser::General::StoryProgress> Parsed() const;
};

} // namespace Tessavo::General::Utils
