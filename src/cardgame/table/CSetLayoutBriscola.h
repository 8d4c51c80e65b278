#pragma once

#include "cardgame/rules/Rules.h"
#include "cardgame/table/CCard.h"

class CLayoutLoader;
class CPoints;

// The table: its slots and counters, the cards on it, and their motions. It decides no rule; which card goes
// where, and when, is the match manager's business. Everything it builds lies under its own node.
class CSetLayoutBriscola : public engine::Component {
public:
    using Slot = engine::Ref<engine::Node>;
    using CardList = std::vector<engine::Ref<CCard>>;

    // Seconds of one card motion, by the animation speed option, and the one in use.
    static constexpr std::array SPEEDS{0.41f, 0.36f, 0.31f};
    static inline float GLOBAL_ANIMATION_SPEED = SPEEDS[1];

    // What the user and the other side each have.
    struct Side {
        CardList cards;
        std::array<Slot, Rules::CardsInHand> handSlots;
        Slot deskSlot; // where its card of the trick lies
        Slot pile;     // the tricks that it has taken
        engine::Ref<CPoints> points;

        // Absent while the desk slot is empty.
        engine::Ref<CCard> CardOnDesk() const { return deskSlot->GetInChildren<CCard>(); }
        Slot FirstEmptyHandSlot() const;
    };

    Side user, foe;
    CardList cardsDeck; // the next to be drawn first, the face-up trump last
    Slot placeHolderDeck, placeHolderDeckSeed;
    engine::Ref<CPoints> deckCounter;

    // The layout file for this screen, out of a mode's three.
    static std::string LayoutForScreen(std::string_view phone, std::string_view notch,
                                       std::string_view tablet);
    static float CorrectionRatio(float ratio);

    void CreateTable(std::string_view pathFileLayout);
    void CreateAllCardsDeck(const std::vector<std::string>& deckOfCards);
    void ClearTable();
    // Hides all that lies on the table, until it is built again: a finished game's piles and counters would
    // otherwise show around the end panel and the pop-ups that follow it.
    void HideTable();

    void SetVisibleAllCards(bool value);
    // Shows the number of cards in the deck, while there are any.
    void UpdateDeckCounter();
    // Gives every card the selected deck's art.
    void ChangeDeck();

    // Each hands the card to `slot` and flies it there.
    static void AnimCardFaceDown(CCard& card, engine::Node& slot, const CCard::Motion& motion);
    static void AnimCardFaceUp(CCard& card, engine::Node& slot, const CCard::Motion& motion);
    static void AnimCardTo(CCard& card, engine::Node& slot, engine::Quat rotation,
                           const CCard::Motion& motion);

    // Closes up a hand that a card has left, and spreads it again before one comes.
    static void NearCard(const Side& side) { Respace(side, true); }
    static void NearCardAfterGiveCard(const Side& side) { Respace(side, false); }

private:
    void OnCreate() override;
    void BuildTable(const CLayoutLoader& loader);
    static void Respace(const Side& side, bool closesUp);
};
