/*
 * Builds a row of the help index in two steps: Build lays out empty labels and an icon, Initialize
 * fills them. A press raises the stored callToAction, by which HelpMenu picks the screen.
 */
#include "screens/help/RowHelp.h"

#include "engine/ui/Kit.h"
#include "state/payloads/RowPayloads.h"

RowHelp& RowHelp::Build(ui::Parent parent)
{
    const auto button = ui::Pressable(parent, "row").AsRow(theme::pageMargin).Surface(theme::panel);
    RowHelp& row = button.Node().Add<RowHelp>();
    button.Padding(theme::pageMargin).OnClick(row, &RowHelp::OnPress);
    row.icon = ui::Icon(ui::Stack(button).Size(54).Surface(theme::pill), {}, 30, theme::brassLight);
    const auto texts = ui::Column(button, 2).Grow();
    row.title = ui::Text(texts, theme::heading).OneLine();
    row.subTitle = ui::Text(texts, theme::caption);
    ui::Icon(button, "Icons/forward", 20, theme::brass);
    return row;
}

void RowHelp::Initialize(const DataRowHelp& data)
{
    // Stored first, as the node's name is made from it: "Faq" gives "helpFaq".
    callToAction = data.callToAction;
    GetNode().name = "help" + callToAction;
    title->SetText(data.title);
    subTitle->SetText(data.subTitle);
    icon->sprite = engine::LoadSprite("Help/icon/" + data.icon);
}
