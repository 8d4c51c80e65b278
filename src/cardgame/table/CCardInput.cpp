/*
 * Polls the current touch once per update. The card under a finger that goes down is remembered,
 * and when the finger lifts over that same card it goes to the match manager as a throw. The flags
 * that can block play are static, so they hold for every table at once.
 */
#include "cardgame/table/CCardInput.h"

#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/table/CCard.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/world/Quad.h"
#include "shell/menu/PopUp.h"

using namespace engine;

bool CCardInput::IsPopUpOpen()
{
    return bool(Scenes::FindComponent<PopUp>());
}

bool CCardInput::AcceptsThrow()
{
    return ENABLE_INPUT_GENERAL && !lockInput && !ChatIsOpen && !IsPopUpOpen();
}

void CCardInput::HandleTouch()
{
    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (!touch) return;
    // A touch that begins on a widget or beside the cards stores null, so lifting that finger over
    // a card later throws nothing.
    if (touch->phase == Touch::Phase::Began)
        touchedCard = touch->onWidget ? nullptr : CardAt(touch->position);
    if (touch->phase != Touch::Phase::Ended) return;

    // Taking the card out of the field means that one press can select it at most once.
    const Ref<CCard> card = std::exchange(touchedCard, nullptr);
    if (card && card == CardAt(touch->position)) SelectCard(*card);
}

Ref<CCard> CCardInput::CardAt(Vec2 point)
{
    const Ref<Quad> hit = Camera::Raycast(point);
    return hit ? hit->GetNode().GetInParents<CCard>() : nullptr;
}

void CCardInput::SelectCard(CCard& card)
{
    // The locks are checked when the finger lifts, so one that sets in during the press still
    // stops the throw.
    if (AcceptsThrow() && Contains(GameManagerBriscola::GetNameFather(card), "user"))
        GameManagerBriscola::instance->CardLaunch(GameManagerBriscola::MovementOf(card, true));
}
