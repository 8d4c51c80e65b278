/*
 * Lays out the page of `MultiTest` and hands the component its references: a grid of labels, a
 * grid of buttons and a scrolling list for candidates. This has to be complete before the
 * component's handlers run, since they use the labels and the first row unchecked.
 */
#include "harness/HarnessButton.h"
#include "harness/MultiTest.h"
#include "harness/OpponentItem.h"
#include "shell/view/Scaffold.h"

namespace Tessavo::Temp {

void MultiTest::Build(ui::Parent page)
{
    auto& test = page->GetNode().Add<MultiTest>();
    // Bots of the packaged backend, which accept any match.
    test.Matches = {
        {.playerName = "Gennaro", .pictureUrl = "m_03", .playerId = "823f98a4-bfd2-424b-ae01-6badf0986050"},
        {.playerName = "Assunta", .pictureUrl = "f_04", .playerId = "ffeaa3fb-43b3-4f7b-a618-a1c8cc918315"},
        {.playerName = "Beppe", .pictureUrl = "m_07", .playerId = "192ef6eb-0de4-48d8-9d41-e2b81b033ce0"}};

    const auto readout = ui::Grid(page, 2, theme::gapTiny).Surface(theme::well).Padding(theme::gap);
    // Two columns pair the labels in this order: name and XP, coins and gems, world and city,
    // sub-level and boss.
    for (auto* label :
         {&test.Name, &test.XP, &test.Coin, &test.Gem, &test.World, &test.City, &test.Sub, &test.boss})
        *label = ui::Text(readout, theme::body, "-").OneLine();

    const auto buttons = ui::Grid(page, 3, theme::gapSmall);
    HarnessButton(buttons, "Play", test, &MultiTest::PressButtonPlay);
    HarnessButton(buttons, "TypedPlay", test, &MultiTest::play);
    HarnessButton(buttons, "BuildList", test, &MultiTest::BuildList);
    HarnessButton(buttons, "Enable", test, &MultiTest::EnableMatchMaking);
    HarnessButton(buttons, "RTT", test, &MultiTest::enableRTT);
    HarnessButton(buttons, "AutoMatch", test, &MultiTest::AutomaticMatchMaking);
    // A win and a loss share one method and differ only in the value stored as `WON`, 1 or 0.
    HarnessButton(buttons, "Win", test, [&test] { test.IncProgress(1); });
    HarnessButton(buttons, "Lose", test, [&test] { test.IncProgress(0); });
    HarnessButton(buttons, "Reset", test, &MultiTest::ResetProgress);

    // `Content` must be set before `AddRow`, which uses it as the parent of the new row.
    test.Content = ui::List(page, 0)->Content();
    test.Item = ui::Piece(test.AddRow()).Hidden();
}

engine::Ref<ui::Button> MultiTest::AddRow()
{
    constexpr float rowHeight = 100, avatarSize = 72;
    const auto row = ui::Pressable(Content, "opponent").AsRow(theme::gap).Height(rowHeight);
    // `InitItem` looks this component up on the row's node and writes through both references, so
    // they are set here for every row.
    auto& item = row.Node().Add<OpponentItem>();
    item.avatarImage = view::Avatar(row, avatarSize);
    item.AInameLabel = ui::Text(row, theme::heading).Grow().Ellipsis();
    return row;
}

} // namespace Tessavo::Temp
