/*
 * Builds the dialog shown while a rematch is awaited, and fills in the opponent's name and picture
 * from the current match when it starts.
 */
#include "online/match/PopWaitingOpponent.h"

#include "online/match/DataMatch.h"
#include "online/match/Spinning.h"
#include "shell/view/Scaffold.h"
#include "state/Globals.h"

namespace {

constexpr float avatarSize = 104;
constexpr float spinnerSize = 44;

} // namespace

void PopWaitingOpponent::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopWaitingOpponent>(root, "REMATCH_TITLE");
    btClose.Hidden();
    menu.imgFoe = view::Avatar(ui::Row(content).Justify(ui::Justify::Center), avatarSize);
    menu.msg = ui::Text(content).FontSize(19).Centered().Margin(theme::gapTiny, theme::gapTiny);
    ui::Icon(content, "Icons/spinner", spinnerSize, theme::brassLight).Node().Add<Spinning>();
}

void PopWaitingOpponent::OnStart()
{
    // Stands in the message when there is no match or no opponent.
    std::string name = "NA";
    if (const auto match = Globals::DATA_MATCH_CURRENT; match && match->opponent) {
        name = match->opponent->Name;
        // A picture that the match already holds is used at once and also stored as `FOE_AVATAR`,
        // which `PopUpChallenge` falls back on; otherwise it is loaded by name.
        if (match->opponent->Avatar)
            imgFoe->sprite = Globals::FOE_AVATAR = match->opponent->Avatar;
        else
            LoadOpponentPicture(match->opponent->AvatarName);
    }
    msg->SetText(Tr("OPPONENT_WAITING_CHALLENGE", {{"[%nameFoe]", name}}));
}
