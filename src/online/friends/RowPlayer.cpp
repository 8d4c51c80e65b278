/*
 * Holds what the friends screen's rows have in common: `Wear` takes over the widgets of a fresh
 * row and makes a press open the profile of `idUser`, and `ShowTitle` fills and scales the title.
 */
#include "online/friends/RowPlayer.h"

#include "online/SocialPieces.h"
#include "online/profile/PlayerTitle.h"
#include "online/profile/PopUpPlayerProfile.h"
#include "state/ConstantsApp.h"

namespace {

constexpr int titleCrossSize = 12;
constexpr float narrowRatio = 0.5f, narrowTitleSlope = 1.2f;

} // namespace

void RowPlayer::Wear(const view::PlayerRow& parts, bool hasTitle)
{
    parts.button.OnClick(*this, &RowPlayer::OpenPopUpPlayerProfile);
    userName = parts.name;
    imgAvatar = parts.avatar;
    if (hasTitle) playerTitle = PlayerTitle::Build(parts.details);
}

void RowPlayer::OpenPopUpPlayerProfile()
{
    PopUpPlayerProfile::Open(idUser);
}

void RowPlayer::ShowTitle(const Json& userTitleObject)
{
    // Needs a row that was built with a title, as `playerTitle` is null otherwise.
    playerTitle->SetElement(userTitleObject, titleCrossSize);
    // Shrinks the title on narrow screens only. A ratio of 0.46 gives a narrowness of 0.04 and a
    // scale of 1 - 1.2 * 0.04 = 0.952; from 0.5 upwards the scale stays 1. The left pivot keeps
    // the title's left edge in place.
    const float narrowness = std::max(0.f, narrowRatio - ConstantsApp::RATIO_SCREEN_PORTRAIT);
    ui::Piece(playerTitle->GetNode().Get<ui::Box>()).Pivot(ui::anchor::Left);
    playerTitle->GetNode().SetLocalScale(1 - narrowTitleSlope * narrowness);
}
