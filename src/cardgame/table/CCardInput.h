#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

class CCard;

// Turns a tap on a card of the user's hand into a throw: the finger must go down and up on the same card.
// Every mode's table uses it as it is.
class CCardInput : public engine::Component {
public:
    static inline bool lockInput = false; // the user may not play now
    static inline bool ChatIsOpen = false;
    static inline bool ENABLE_INPUT_GENERAL = true; // off while a menu covers the table

    static bool IsPopUpOpen();
    // Whether a tap on a touchable card would throw it now.
    static bool AcceptsThrow();

private:
    void Update() override { HandleTouch(); }
    void HandleTouch();
    static engine::Ref<CCard> CardAt(engine::Vec2 point);
    static void SelectCard(CCard& card);

    engine::Ref<CCard> touchedCard;
};
