/*
 * Shows one opponent's state and turns a press into the player's current opponent. A press is
 * accepted on a beaten or current row and refused on a locked one. Initialize must run first,
 * since pressing reads the foe and picture it stores.
 */
#include "story/level/RowFoeStory.h"

#include "engine/render/Sprite.h"
#include "shell/Util.h"
#include "state/model/Player.h"
#include "story/StoryPieces.h"
#include "story/StoryWorlds.h"

namespace {

constexpr float selectDelay = 0.1f;
constexpr float minionScale = 0.8f;
constexpr float rowsAtFullMarker = 3;

void ShowAmount(ui::Box& container, ui::Label& text, int amount)
{
    container.SetActive(amount >= 1);
    text.SetText(Util::ConvertCoinsIntToString(amount));
}

} // namespace

void RowFoeStory::Initialize(const std::string& idWorld, Foe newFoe, int numTotSubBoss)
{
    foe = std::move(newFoe);
    // Selected but not beaten means current; this keeps the row playable while later ones are
    // locked.
    isLast = foe.isSelect && !foe.isDefeated;
    nameFoe->SetText(foe.nameOpponent);
    lockObj->SetActive(!foe.isDefeated && !isLast);
    if (foe.hasStar) imgStar->sprite = engine::LoadSprite(story::starWon);

    const bool hasPicture = !foe.isBoss || foe.bossIsNotAnim;
    GO_AvatarFoe->SetActive(hasPicture);
    if (hasPicture) imgFoe->sprite = story::PortraitOf(foe.nameOpponent);
    if (const auto* look = story::FindWorldLook(idWorld))
        imgCornice->sprite = engine::LoadSprite(look->frame);
    if (!foe.isBoss) {
        GO_AvatarFoe->GetNode().SetLocalScale(minionScale);
        // More opponents make smaller marks: 3 give scale 1, and 6 give 0.5. A minor row implies
        // at least one sublevel, so the divisor is not zero.
        marker->GetNode().SetLocalScale(rowsAtFullMarker / float(numTotSubBoss));
    }

    ShowAmount(*containerCoins, *textCoins, foe.reward.coins);
    ShowAmount(*containerGems, *textGems, foe.reward.gems);
    if (foe.isDefeated) SetDefetaed();
    if (!foe.isSelect) return;
    // The press deselects all rows and schedules the highlight; the direct Select shows it without
    // the delay.
    PressButtonRow();
    Select();
}

void RowFoeStory::PressButtonRow()
{
    if (!foe.isDefeated && !isLast) return OnPressedFail.Raise();
    OnPressed.Raise(foe.isBoss, foe.isDefeated, foe.indexOpponent);
    Tessavo::Game::Player::Instance.CurrentOpponent =
        Tessavo::Game::Opponent{.Name = foe.nameOpponent,
                                .Avatar = imgFoe->sprite,
                                .isAI = true,
                                .isBoss = foe.isBoss,
                                .bossIsNotAnimated = foe.bossIsNotAnim};
    // The listener has just deselected all rows, so the highlight follows a moment later.
    Invoke(&RowFoeStory::Select, selectDelay);
}

void RowFoeStory::SetDefetaed()
{
    marker->SetActive(true);
    containerCurrency->SetActive(false);
}

void RowFoeStory::Deselect()
{
    // Without this, two quick presses would leave both rows highlighted.
    CancelInvoke(&RowFoeStory::Select);
    GO_Select->SetActive(false);
}
