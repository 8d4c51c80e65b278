/*
 * Answers questions about one game's screen from the last snapshot taken of it, and taps its
 * controls. Look has to come before the questions, and again after a tap, because tapping doesn't
 * refresh `seen`.
 */
#include "online/OnlinePlayer.h"

#include "cardgame/rules/Rules.h"
#include "screens/ScreensFixture.h"

void OnlinePlayer::OpenOnlineScreen()
{
    WaitForFirstScreen(game, "btContinue");
    PressAll(game, {"btContinue", "btPlay", "previous", "btPlay"});
    WaitForFirstScreen(game, "btRandom");
    // Until this first look `seen` is empty, and the questions would have nothing to read.
    Look();
}

bool OnlinePlayer::Shows(const std::string& idMenu) const
{
    return std::count(seen["menus"].begin(), seen["menus"].end(), idMenu) > 0;
}

bool OnlinePlayer::CanTap(const std::string& control) const
{
    return std::any_of(seen["controls"].begin(), seen["controls"].end(),
                       [&](const Driver::Json& each) { return each["name"] == control; });
}

std::string OnlinePlayer::PlayableCard() const
{
    // A card in the hand is playable when the screen offers a control of the same name.
    for (const std::string& card : Hand())
        if (CanTap(card)) return card;
    return {};
}

std::vector<std::string> OnlinePlayer::CardsIn(std::initializer_list<const char*> slots) const
{
    std::vector<std::string> cards;
    for (const char* slot : slots)
        for (const Driver::Json& card : seen["cards"].value(slot, Driver::Json::array()))
            cards.push_back(card);
    return cards;
}

std::vector<std::string> OnlinePlayer::AllCards() const
{
    std::vector<std::string> cards;
    for (const Driver::Json& slot : seen["cards"]) cards.insert(cards.end(), slot.begin(), slot.end());
    return cards;
}

std::pair<int, int> OnlinePlayer::Points() const
{
    const auto count = [this](const char* pile) {
        int points = 0;
        for (const std::string& card : CardsIn({pile})) points += Rules::PointsOf(card);
        return points;
    };
    return {count("deck_user"), count("deck_foe")};
}

std::string OnlinePlayer::Describe() const
{
    return Scene() + " " + seen["menus"].dump() + ", " + std::to_string(Thrown()) + " cards thrown, errors " +
           seen["errors"].dump();
}

void OnlinePlayer::PlayIfItsTurn()
{
    if (const std::string card = PlayableCard(); !card.empty() && !frozen) game.Tap(card);
}

bool OnlinePlayer::Choose(bool rematch)
{
    // Leaving tries only btExitMulti, a rematch only the two challenge buttons. When the wanted
    // one can't be tapped yet, btContinue moves one panel on and the answer is false, so the
    // caller must look again and repeat the call until it is true.
    for (const char* control : {"btExitMulti", "btChallenge", "btChallengeMulti"}) {
        if (std::string_view(control).starts_with("btChallenge") != rematch) continue;
        if (!CanTap(control)) continue;
        game.Tap(control);
        return true;
    }
    if (CanTap("btContinue")) game.Tap("btContinue");
    return false;
}
