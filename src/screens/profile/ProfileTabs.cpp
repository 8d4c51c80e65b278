/*
 * Builds the two tabs of a profile's records and switches between them. AddTab creates a title
 * with an underline and ties it to PressButtonTab by a type name. PressButtonTab then changes
 * container, colour and underline together, so that they agree. Build picks no tab itself and
 * leaves that to a call of PressButtonTab.
 */
#include "screens/profile/ProfileTabs.h"

#include "screens/profile/AchievementList.h"
#include "shell/LangTranslate.h"

namespace {

constexpr engine::Color colorTab = theme::sage.WithAlpha(0.6f); // of the tab that is not shown

} // namespace

ProfileTabs& ProfileTabs::Build(ui::Parent records)
{
    ProfileTabs& tabs = records->GetNode().Add<ProfileTabs>();
    const auto titles = ui::Row(records, theme::gap).Margin(theme::gapSmall, 0);
    tabs.textPlayer = tabs.AddTab(titles, "tabStats", "PLAYER_STATS", "stats");
    tabs.textTrophies = tabs.AddTab(titles, "tabTrophies", "TROPHIES", "trophies");

    tabs.containerPanelStats = ui::List(records);
    // The toggles are part of the scrolled content and so move with the statistics.
    const auto modes = ui::TabBar(tabs.containerPanelStats->Content());
    tabs.toggleSingle = ui::Tab(modes, "toggleSingle", Tr("SINGLE_PLAYER"));
    tabs.toggleMulti = ui::Tab(modes, "toggleMulti", Tr("ONLINE"));
    tabs.toggleStory = ui::Tab(modes, "toggleStory", Tr("STORY_MODE"));
    tabs.achievements = AchievementList::Build(records);
    return tabs;
}

// The click handler keeps type as a bare pointer, so the text has to outlive the tab, as the
// string literals passed by Build do.
engine::Ref<ui::Label> ProfileTabs::AddTab(ui::Parent row, const char* name, const char* key,
                                           const char* type)
{
    const auto tab = ui::Pressable(row, name).Grow().OnClick(*this, [this, type] { PressButtonTab(type); });
    tab->label = ui::Text(tab, theme::heading, Tr(key)).Centered().OneLine();
    // Must stay the first child of the label, since PressButtonTab reaches it as Child(0).
    ui::Stack(tab->label).Dock(ui::anchor::Bottom).Height(3).Surface(theme::filling);
    return tab->label;
}

void ProfileTabs::PressButtonTab(std::string_view typeButton)
{
    const bool stats = typeButton == "stats";
    if (!stats && typeButton != "trophies") return;
    // Rewinds the trophies when the player turns to the statistics, so that the next visit starts
    // at the top.
    if (stats) achievements->contentListTrophies->ScrollToTop();

    const auto show = [](engine::Component& container, ui::Label& title, bool shown) {
        container.SetActive(shown);
        title.SetColor(shown ? engine::Color::White() : colorTab);
        title.GetNode().Child(0)->SetActive(shown);
    };
    show(*containerPanelStats, *textPlayer, stats);
    show(*achievements, *textTrophies, !stats);
}
