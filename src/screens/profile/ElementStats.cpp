/*
 * Builds a statistics line from an icon, a title that takes the spare width, and a value.
 */
#include "screens/profile/ElementStats.h"

#include "engine/ui/Kit.h"
#include "shell/Util.h"

ElementStats& ElementStats::Build(ui::Parent parent, std::string_view icon)
{
    const auto row = ui::Row(parent, theme::gap).Height(42).Surface(theme::well).Padding(theme::gap, 0);
    ElementStats& line = row.Node().Add<ElementStats>();
    ui::Icon(row, icon, 22, theme::brass);
    line.title = ui::Text(row).Grow().OneLine();
    line.value = ui::Text(row, theme::number).TextColor(theme::brassLight).OneLine();
    return line;
}

void ElementStats::UpdateValues(std::string newTitle, int newValue)
{
    // Counts and coins share this number format. A value with its own format, such as "57%", goes
    // straight to the text overload.
    UpdateValues(std::move(newTitle), Util::ConvertCoinsIntToString(newValue));
}

void ElementStats::UpdateValues(std::string newTitle, std::string newValue)
{
    title->SetText(std::move(newTitle));
    value->SetText(std::move(newValue));
}
