#pragma once

#include "cardgame/table/TweenTransform.h"
#include "shell/HandleSounds.h"

class CardAtlas;
namespace engine {
class Quad;
}

// One card on the table: two quads back to back, on a node that bears the card's name and whose parent is the
// slot that holds it.
class CCard : public engine::Component {
public:
    // What a card does when a motion of it ends; null for nothing.
    using EndStep = void (CCard::*)();

    struct Motion {
        float duration = 0;
        float delay = 0;
        EndStep whenFinished = nullptr;
        HandleSounds::AUDIOEFFECTS sound = HandleSounds::AUDIOEFFECTS::NONE;
        float volume = 1;
    };

    static constexpr engine::Vec2 Size{1, 252.f / 156}; // world units, before its slot's scale

    std::string cardName;
    engine::Ref<engine::Quad> front, back;
    int depth = 0; // the higher, the further in front

    static CCard& Create(engine::Node& slot, const std::string& cardName, const CardAtlas& atlas);

    void setTexture(const CardAtlas& atlas);
    void SetVisible(bool value);
    void setDepth(int newDepth);
    void setInteractive(bool interactive);

    // Flies from where it is to `to`; a glide within the hand that is under way or pending gives way.
    void setTweenParam(const TweenTransformParams& to, const Motion& motion);
    void FlipCard();

    // Glides and turns within the hand, starting a moment later.
    void DeferredAnimCardFluid(engine::Vec3 destination);
    void DeferredAnimCardRotation(engine::Vec3 angles);

    // The ends of the deal and of a draw, for the user's cards.
    void EndFinishAnimFromDeck1();
    void EndFinishAnimFromDeck() { FlipCard(); }

private:
    void EndAnimOnStart();
    engine::Routine Align(engine::Vec3 destination);
    engine::Routine AlignRotation(engine::Vec3 angles);

    engine::Ref<TweenTransform> tween;
    HandleSounds::Source audioSource;
};
