// Which card the computer leads, by how many cards of its hand are not trumps.
#include "cardgame/ai/AIPlayerBriscola.h"
#include "cardgame/ai/Position.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace {

using enum Hand::STATE_BRISCOLA;

// The Briscola deck holds 120 points, so 61 is the least that wins.
constexpr int winningPoints = 61;

// The loser of this trick draws the face-up trump.
bool IsLastDraw(const Position& p)
{
    // Two short of the constant, where ChooseAnswer uses one: the lead is decided before its own
    // card is thrown.
    return p.thrown == Rules::ThrownAtLastDraw - 2;
}

bool IsWorthLosing(const Position& p)
{
    return IsLastDraw(p) && p.faceUp.IsAceOrThree();
}

const CardData* FirstAce(const Cards& carichi)
{
    const auto ace = std::ranges::find_if(carichi, &CardData::IsAce);
    return ace == carichi.end() ? nullptr : &*ace;
}

// Of two carichi the first ace, or else the three whose ace the user is less likely to hold.
Choice AceOrSaferThree(const Position& p)
{
    if (const CardData* ace = FirstAce(p.hand.listCarichi)) return *ace;
    const CardData &first = p.hand.Carico(0), &second = p.hand.Carico(1);
    return p.ForceCarico(first).No_Asso_Carico >= p.ForceCarico(second).No_Asso_Carico ? first : second;
}

Choice AceOrAnyThree(const Position& p)
{
    if (const CardData* ace = FirstAce(p.hand.listCarichi)) return *ace;
    return p.hand.Carico(engine::Random::Below(0, int(p.hand.listCarichi.size())));
}

// Of two carichi the one that is safe, if any is. Two safe aces are equally safe.
Choice SafeOfTwoCarichi(const Position& p)
{
    // When neither is safe the result is NoCard, and both callers then fall back on a choice of
    // their own.
    const bool firstIsSafe = p.IsSafe(p.hand.Carico(0)), secondIsSafe = p.IsSafe(p.hand.Carico(1));
    if (firstIsSafe && secondIsSafe) return AceOrSaferThree(p);
    if (firstIsSafe || secondIsSafe) return p.hand.Carico(firstIsSafe ? 0 : 1);
    return NoCard;
}

// The scartina that the user is less likely to take with a carico; of one quiet suit, the lower.
Choice QuieterOfTwoScartine(const Position& p)
{
    const CardData &first = p.hand.Scartina(0), &second = p.hand.Scartina(1);
    const float firstChance = p.Prob_No_Asso_And_Tre_Carico(first);
    // Two cards of one suit below the threshold fall through to the plain comparison, where a tie
    // keeps the first.
    if (first.seed == second.seed && firstChance >= AIPlayerBriscola::PROB_ASSO_TRE_CARIO)
        return first.value < second.value ? first : second;
    return firstChance >= p.Prob_No_Asso_And_Tre_Carico(second) ? first : second;
}

// The scartina most likely to be taken with a carico when the trick is worth losing, else the least likely.
Choice ScartinaByChance(const Position& p)
{
    // The standard min and max need a non-empty list; the callers come here with two or three
    // scartine.
    const auto chance = [&](const CardData& card) { return p.Prob_No_Asso_And_Tre_Carico(card); };
    return IsWorthLosing(p) ? std::ranges::min(p.hand.listScartine, {}, chance)
                            : std::ranges::max(p.hand.listScartine, {}, chance);
}

Choice SafeCaricoOrScartina(const Position& p)
{
    return p.IsSafe(p.hand.Carico()) ? p.hand.Carico() : p.hand.Scartina();
}

Choice WithOnlyTrumps(const Position& p)
{
    // A hand of two or more cards without a generic trump is the ace and three of trumps, and the
    // first in hand order goes.
    return p.hand.genericTrumps.empty() ? p.hand.cards.front() : p.hand.GetMaxGenericBriscolaHand();
}

Choice WithTrumpAndOther(const Position& p)
{
    const CardData& trump = p.hand.FirstTrump();
    if (p.hand.listCarichi.empty()) return trump;
    const CardData& carico = p.hand.Carico();
    if (p.IsSafe(carico)) return carico;

    const Hand& user = p.userHand;
    // This looks at the user's real first carico. In a shared suit our ace beats it, since the
    // user's card is then the three.
    const auto beatsUsersCarico = [&] { return carico.seed != user.Carico().seed || carico.IsAce(); };
    const bool userHasAce = user.GetCardInHands(trump.seed, Rules::Ace);
    // Nothing beats the ace of trumps, and only that ace beats the three.
    if (trump.IsAce() || (trump.IsThree() && !userHasAce)) return trump;
    if (user.stateBriscola != NONE) return !user.listCarichi.empty() && beatsUsersCarico() ? carico : trump;
    // Neither side has a high trump by now, so the numbers rank the trumps directly: our 7 is led
    // against a 6, while an 8 passes the choice on to the carico.
    if (user.trumps.empty() || user.GetMaxGenericBriscolaHand().value <= trump.value) return trump;
    return beatsUsersCarico() ? carico : trump;
}

Choice WithAceAndThreeOfTrumps(const Position& p, const CardData& other)
{
    if (!other.IsAceOrThree()) return other;
    // An ace is worth 11 points: with the user on 49, losing it makes 60 and is bearable, but from
    // 50 it makes 61 and loses the game. A three also needs its ace to have been played.
    const bool canBeLost =
        p.userPoints + other.points < winningPoints && (other.IsAce() || p.IsAcePlayed(other));
    return (IsLastDraw(p) ? canBeLost : p.IsSafe(other)) ? other : p.hand.GetBriscolaHand(Rules::Ace);
}

Choice WithTwoTrumpsAndOther(const Position& p)
{
    const bool isCarico = !p.hand.listCarichi.empty();
    const CardData& other = isCarico ? p.hand.Carico() : p.hand.Scartina();
    if (p.hand.stateBriscola == BRISCOLA_ASSO_TRE) return WithAceAndThreeOfTrumps(p, other);

    // The pair of ace and three has returned above, so the two trumps include a generic one. A
    // three whose ace has not been played is held back even though the trick is worth losing.
    if (IsWorthLosing(p))
        return !other.IsThree() || p.IsAcePlayed(other) ? other : p.hand.GetMaxGenericBriscolaHand();
    if (IsLastDraw(p)) return !isCarico || p.IsSafe(other) ? other : p.hand.GetMinGenericBriscolaHand();
    const bool isSafe = isCarico
                            ? p.IsSafe(other)
                            : p.Prob_No_Asso_And_Tre_Carico(other) > AIPlayerBriscola::PROB_ASSO_TRE_CARIO;
    return isSafe ? other : p.hand.GetMaxGenericBriscolaHand();
}

Choice WithTwoOthers(const Position& p)
{
    if (p.hand.listCarichi.size() == 2) return SafeOfTwoCarichi(p).value_or(p.hand.Carico());
    return p.hand.listScartine.size() == 2 ? QuieterOfTwoScartine(p) : SafeCaricoOrScartina(p);
}

Choice WithTrumpAndTwoOthers(const Position& p)
{
    const std::size_t carichi = p.hand.listCarichi.size();
    if (IsLastDraw(p)) {
        if (carichi == 2) return AceOrSaferThree(p);
        return IsWorthLosing(p) && carichi == 1 ? p.hand.Carico() : p.hand.Scartina();
    }
    if (carichi < 2) return WithTwoOthers(p);
    if (const Choice safe = SafeOfTwoCarichi(p)) return safe;
    const CardData& trump = p.hand.FirstTrump();
    // Neither carico is safe, so the trump goes, unless it is a three that the ace could still
    // take. Then a carico is led instead.
    return trump.IsThree() && !p.IsAcePlayed(trump) ? AceOrSaferThree(p) : trump;
}

Choice WithThreeOthers(const Position& p)
{
    const Cards& carichi = p.hand.listCarichi;
    const auto safe = std::ranges::find_if(carichi, [&](const CardData& carico) { return p.IsSafe(carico); });
    const bool anyIsSafe = safe != carichi.end();
    switch (carichi.size()) {
    case 3: return anyIsSafe ? NoCard : AceOrAnyThree(p);
    case 2:
        if (anyIsSafe) return *safe;
        return IsWorthLosing(p) ? AceOrAnyThree(p) : p.hand.Scartina();
    case 1:
        // An ace is led to lose the trick, but a three stays in hand and the scartina most likely
        // to be taken goes.
        if (IsWorthLosing(p)) return carichi[0].IsAce() ? carichi[0] : ScartinaByChance(p);
        return anyIsSafe ? NoCard : ScartinaByChance(p);
    default: return ScartinaByChance(p);
    }
}

} // namespace

Choice ChooseLead(const Position& p)
{
    const std::size_t trumps = p.hand.trumps.size();
    // The key is the number of cards that are not trumps. Decide plays a hand of one card itself,
    // so one such card comes with one or two trumps, and two come with none or one.
    switch (p.hand.cards.size() - trumps) {
    case 0: return WithOnlyTrumps(p);
    case 1: return trumps == 1 ? WithTrumpAndOther(p) : WithTwoTrumpsAndOther(p);
    case 2: return trumps == 0 ? WithTwoOthers(p) : WithTrumpAndTwoOthers(p);
    case 3: return WithThreeOthers(p);
    default: return NoCard;
    }
}
