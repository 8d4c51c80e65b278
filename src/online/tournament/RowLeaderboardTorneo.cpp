/*
 * Builds a tournament row from the base row's parts, with the title in the name's column and one
 * of two shades of black behind it.
 */
#include "online/tournament/RowLeaderboardTorneo.h"

#include "online/profile/PlayerTitle.h"
#include "state/records/ListRecords.h"

namespace {

constexpr engine::Color color1 = theme::black.WithAlpha(0.34f), color2 = theme::black.WithAlpha(0.16f);
constexpr int titleMarkSize = 12;

} // namespace

void RowLeaderboardTorneo::Add(ui::Parent list, const DataRowRankingTorneo& data)
{
    const auto button = ui::Pressable(list, data.username);
    auto& row = button.Node().Add<RowLeaderboardTorneo>();
    // Fill has to run first, as it creates that column and the parts that Initialize writes to.
    PlayerTitle::Build(row.Fill(button)).SetElement(data.userTitleObject, titleMarkSize);
    row.Initialize(data, data.isColor1 ? color1 : color2);
}
