/*
 * Builds a card from two quads set back to back and moves it about the table. Flights and flips go
 * through setTweenParam, which stops the card's running routines; small shifts within a hand use
 * Align and AlignRotation. One step at the end of a motion, EndFinishAnimFromDeck1, can also open
 * play.
 */
#include "cardgame/table/CCard.h"

#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/table/CSetLayoutBriscola.h"
#include "cardgame/table/CardAtlas.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Theme.h"
#include "engine/world/Quad.h"

using namespace engine;

namespace {

constexpr float alignDelay = 0.3f;
constexpr float SPEED_ALIGN = 15; // of the remaining way, a second
constexpr float MARGIN = 0.04f;   // world units
constexpr float flipShare = 0.5f; // of a motion's time
constexpr float pauseAfterDeal = 0.2f;
constexpr float delayOfPlay = 0.4f;
constexpr Surface shadow{
    .radius = 6, .shadow = theme::black.WithAlpha(0.34f), .shadowBlur = 3.5f, .shadowDrop = 0.8f};

Quad& AddFace(Node& card, const char* name)
{
    Quad& quad = card.AddChild(name).Add<Quad>();
    quad.size = CCard::Size;
    quad.surface = shadow;
    return quad;
}

} // namespace

CCard& CCard::Create(Node& slot, const std::string& cardName, const CardAtlas& atlas)
{
    Node& node = slot.AddChild(cardName);
    CCard& card = node.Add<CCard>();
    card.cardName = cardName;
    card.front = AddFace(node, "front");
    card.back = AddFace(node, "back");
    // Facing the other way, the back comes into view when the whole card is turned by 180 degrees
    // about y.
    card.back->GetNode().SetLocalAngles({0, 180, 0});
    card.tween = node.Add<TweenTransform>();
    card.audioSource = node.Add<AudioSource>();
    card.setTexture(atlas);
    return card;
}

void CCard::setTexture(const CardAtlas& atlas)
{
    front->sprite = atlas.SpriteOf(cardName);
    back->sprite = atlas.SpriteOf(CardAtlas::backName);
}

void CCard::SetVisible(bool value)
{
    front->visible = back->visible = value;
}

void CCard::setDepth(int newDepth)
{
    // Both faces move together, and AnimHandWin compares the field to see which card lies on top.
    depth = front->depth = back->depth = newDepth;
}

void CCard::setInteractive(bool interactive)
{
    front->touchable = interactive;
}

void CCard::setTweenParam(const TweenTransformParams& to, const Motion& motion)
{
    // An Align still running would pull the card off its new path while the tween moves it.
    StopAllRoutines();
    tween->Begin(motion.duration, TweenTransformParams::ToTweenParams(GetNode()), to, motion.delay,
                 [this, step = motion.whenFinished] {
                     if (step) (this->*step)();
                 });
    if (motion.sound != HandleSounds::AUDIOEFFECTS::NONE)
        HandleSounds::instance->PlaySoundPreload(motion.sound, audioSource, motion.delay, motion.volume);
}

void CCard::FlipCard()
{
    TweenTransformParams faceUp = TweenTransformParams::ToTweenParams(GetNode());
    // A y angle of 0 brings the front round, and z takes the opposite of the slot's angle: a slot
    // at 10 degrees gives -10.
    faceUp.rotation = FromEuler({0, 0, -GetNode().Parent()->Angles().z});
    setTweenParam(faceUp, {CSetLayoutBriscola::GLOBAL_ANIMATION_SPEED * flipShare});
}

void CCard::DeferredAnimCardFluid(Vec3 destination)
{
    StartRoutine(Align(destination));
}

void CCard::DeferredAnimCardRotation(Vec3 angles)
{
    StartRoutine(AlignRotation(angles));
}

// The target is passed by value because the coroutine runs on after its caller has returned.
Routine CCard::Align(Vec3 destination)
{
    co_await Wait(alignDelay);
    Node& node = GetNode();
    while (glm::distance(Vec2(node.Position()), Vec2(destination)) > MARGIN) {
        // At 60 frames a second this covers a quarter of the remaining way each frame. The cap of
        // 1 prevents overshooting when a frame takes longer than 1/15 second.
        node.SetPosition(glm::mix(node.Position(), destination, std::min(1.f, Time::Delta() * SPEED_ALIGN)));
        co_await NextFrame();
    }
    // The loop stops by x and y alone, so this sets the exact place, z included.
    node.SetPosition(destination);
}

// Every turn within a hand is about z alone, and is made in one step.
Routine CCard::AlignRotation(Vec3 angles)
{
    co_await Wait(alignDelay);
    GetNode().SetAngles(angles);
}

void CCard::EndFinishAnimFromDeck1()
{
    const std::string& slot = GetNode().Parent()->name;
    if (slot.find("foe") != slot.npos) return;
    FlipCard();
    // The third user card opens play, and only when the user leads. The wait covers the flip, half
    // the animation time, and 0.2 seconds more.
    if (slot == "card_user_3" && GameManagerBriscola::PLAYER_HAND == GameManagerBriscola::PLAYER)
        Invoke(&CCard::EndAnimOnStart,
               CSetLayoutBriscola::GLOBAL_ANIMATION_SPEED * flipShare + pauseAfterDeal);
}

void CCard::EndAnimOnStart()
{
    // The state is GAME at once; the delay applies to its step, which does nothing for GAME.
    GameManagerBriscola::instance->SetState(GameManagerBriscola::STATES::GAME, delayOfPlay);
    GameManagerBriscola::instance->SetEnableCardsUserInteractive(true);
}
