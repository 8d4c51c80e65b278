/*
 * Presents the opponent above and the user below, with a medallion between them and turning rays
 * behind. `Build` makes the two seats; `OnStart` fills the user's from `User`, and the opponent's
 * from two sources: the title from the current match, the name and picture from the payload.
 */
#include "online/match/PopUpChallengeRandom.h"

#include "online/match/DataMatch.h"
#include "online/match/Spinning.h"
#include "online/profile/PlayerTitle.h"
#include "shell/view/Scaffold.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/OnlinePayloads.h"

namespace {

constexpr float avatarSize = 128;
constexpr float raysSize = 760;
// This is -18 degrees a second at 60 frames, a full clockwise turn in 20 seconds.
constexpr float raysSpeed = -0.3f;
constexpr float medallionSize = 84;
constexpr int titleMarkSize = 13;

} // namespace

void PopUpChallengeRandom::Build(engine::Node& root)
{
    auto [menu, whole] = view::BarePopUp<PopUpChallengeRandom>(root);
    view::Backdrop(whole);
    ui::Picture(whole, "Items/rays")
        .Size(raysSize)
        .Anchor(ui::anchor::Center)
        .Alpha(0.55f)
        .Node()
        .Add<Spinning>(raysSpeed);

    const auto stage = ui::Column(whole, theme::gapLarge).SafeArea().Padding(theme::gapLarge);
    // Fills the menu's own fields through the references passed in. The seats and the medallion
    // share one column, so the order of the calls below is their order on the screen.
    const auto addSeat = [&](auto& picture, auto& name, auto& title) {
        const auto seat = ui::Column(stage, theme::gapSmall).Grow().Justify(ui::Justify::Center);
        picture = view::Avatar(ui::Row(seat).Justify(ui::Justify::Center), avatarSize);
        name = ui::Text(seat, theme::title).TextColor(theme::ivory).Centered().OneLine();
        title = PlayerTitle::Build(seat, ui::Justify::Center);
    };
    addSeat(menu.imgFoe, menu.userNameFoe, menu.playerTitleFoe);
    const auto medallion =
        ui::Stack(stage).Size(medallionSize).AlignSelf(ui::Align::Center).Surface(theme::badge);
    ui::Text(medallion, theme::display, "VS").FontSize(34).Anchor(ui::anchor::Center);
    addSeat(menu.imgPlayer, menu.userNamePlayer, menu.playerTitle);
}

void PopUpChallengeRandom::OnStart()
{
    userNamePlayer->SetText(User::ShownName());
    // The picture from `Build` stays while the user has none loaded.
    if (User::AVATAR) imgPlayer->sprite = User::AVATAR;
    playerTitle->SetElement(User::userTitleObject, titleMarkSize);
    if (const auto& match = Globals::DATA_MATCH_CURRENT)
        playerTitleFoe->SetElement(match->userTitleObject, titleMarkSize);
    const DataPopUpChallengeRandom* data = Payload<DataPopUpChallengeRandom>();
    // The user's seat and the opponent's title do not depend on the payload, so they are set
    // before this exit.
    if (!data) return;
    userNameFoe->SetText(data->userNameFoe);
    LoadOpponentPicture(data->avatarNameFoe);
}
