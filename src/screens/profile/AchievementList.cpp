/*
 * Lays out two titled grids in one scrolling list and fills them with tiles. Populate empties both
 * grids first, so it can be called again with newer tables. Story achievements share the second
 * grid with the trophies and come before them.
 */
#include "screens/profile/AchievementList.h"

#include "screens/ScreenPieces.h"
#include "screens/profile/AchievementElement.h"

namespace {

constexpr int columns = 3;

void AddTiles(ui::Parent panel, const AchievementList::Table& table)
{
    // The keys are positions written as text, where "10" would sort before "2", so the loop counts
    // and looks each one up. They must run from "0" without gaps: with "0", "1" and "3" the count
    // ends at 2.
    for (std::size_t order = 0; order < table.size(); ++order) {
        const auto entry = table.find(std::to_string(order));
        if (entry != table.end() && !entry->second.invisibleUntilEarned)
            AchievementElement::Build(panel).Initialize(entry->second);
    }
}

} // namespace

AchievementList& AchievementList::Build(ui::Parent parent)
{
    const auto scroll = ui::List(parent, theme::gap).Name("achievements");
    AchievementList& list = scroll.Node().Add<AchievementList>();
    list.contentListTrophies = scroll;
    view::SectionTitle(scroll->Content(), "titleCategoryTornei", "TITLE_TORNEI_ACHIEVS");
    list.panelTornei = ui::Grid(scroll->Content(), columns, theme::gapSmall);
    view::SectionTitle(scroll->Content(), "titleCategoryTrofei", "TITLE_TROFEI_ACHIEVS");
    list.panelTrofei = ui::Grid(scroll->Content(), columns, theme::gapSmall);
    return list;
}

void AchievementList::Populate(const Table& tornei, const Table& story, const Table& trofei)
{
    Clear();
    AddTiles(panelTornei, tornei);
    AddTiles(panelTrofei, story);
    AddTiles(panelTrofei, trofei);
}

void AchievementList::Clear()
{
    panelTornei->GetNode().DestroyChildren();
    panelTrofei->GetNode().DestroyChildren();
}
