/*
 * Builds the level table aside, with 1 as the fallback for a row's numbers, and hands it over
 * whole through `changes`, so `listLevel` is never half filled here.
 */
#include "state/config/ConfigLevelExp.h"

#include "state/Changes.h"

void ConfigLevelExp::Initialize(const JsonView& configList, Changes& changes)
{
    if (!configList.IsList()) return;
    std::vector<DataLevelExp> levels;
    for (const JsonView& row : configList.Items())
        levels.push_back({row["level"].IntOr(1), row["statusTitle"].TextOr(), row["experience"].IntOr(1),
                          row["fbAction"].TextOr()});
    changes.Set(listLevel, std::move(levels));
}
