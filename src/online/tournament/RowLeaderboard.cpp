/*
 * Builds and fills one row of a ranking. Add makes a pressable node, attaches the component, lets
 * Fill create the parts and Initialize write the player's data into them, in that order since
 * Initialize uses what Fill has stored. The player's id is kept for the tap that opens the
 * profile.
 */
#include "online/tournament/RowLeaderboard.h"

#include "online/profile/PopUpPlayerProfile.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/view/Scaffold.h"
#include "state/User.h"
#include "state/records/ListRecords.h"

namespace {

constexpr int longestName = 20;
constexpr float narrowNameWidth = 160, narrowNameSlope = 270;
constexpr float tabWidth = 42, tabHeight = 36, avatarSize = 44;
constexpr engine::Surface backgroundUser = theme::highlight;
constexpr engine::Surface linguettaUser = theme::brassButton.surface;

} // namespace

void RowLeaderboard::Add(ui::Parent list, const DataRowRanking& data)
{
    const auto button = ui::Pressable(list, data.username);
    auto& row = button.Node().Add<RowLeaderboard>();
    row.Fill(button);
    row.Initialize(data, theme::well.top);
}

view::Box RowLeaderboard::Fill(ui::Piece<ui::Button> row)
{
    background = row.AsRow(theme::gapSmall)
                     .Height(Height)
                     .Padding({theme::gapSmall, 0, theme::gap, 0})
                     .OnClick(*this, &RowLeaderboard::OpenPopUpPlayerProfile);
    linguetta = ui::Stack(row).Size(tabWidth, tabHeight).Padding(theme::gapTiny, 0).Surface(theme::wood);
    position = ui::Text(linguetta, theme::number).Centered().OneLine();
    avatar = view::Avatar(row, avatarSize);
    const auto names = ui::Column(row).Grow();
    userName = ui::Text(names, theme::strong).AlignSelf(ui::Align::Start).Ellipsis();
    points = ui::Text(row, theme::number).TextColor(theme::brassLight).OneLine();
    // Returned so that a derived row can add to the name's column; RowLeaderboardTorneo puts the
    // player's title there.
    return names;
}

void RowLeaderboard::Initialize(const DataRowRanking& data, engine::Color color)
{
    Util::ResizeWidthTextRow(*userName, narrowNameWidth, narrowNameSlope);
    idPlayer = data.idUser;
    position->SetText(data.position);
    userName->SetText(Util::CutOffString(data.username, longestName));
    points->SetText(Util::InserThousandInToString(data.points));
    // The player's own row gets the highlight, a brass tab and ink-coloured figures for the rank,
    // and the colour passed in goes unused.
    if (idPlayer == User::PROFILE_ID) {
        background->surface = backgroundUser;
        linguetta->surface = linguettaUser;
        position->SetColor(theme::ink);
    } else {
        // The new surface replaces the old one whole, so the radius has to be given along with the
        // colour.
        background->surface = {.top = color, .radius = theme::radius};
    }
    UI_Manager::OfActiveScene()->SetAvatarImage(data.avatar, false, avatar);
}

void RowLeaderboard::OpenPopUpPlayerProfile()
{
    PopUpPlayerProfile::Open(idPlayer);
}
