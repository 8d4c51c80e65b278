/*
 * Turns stored option texts into the enum values for single games.
 */
#include "state/OptionsGame.h"

#include <algorithm>
#include <array>

using Velmora::TypeGame;
using Velmora::TypePoints;

void OptionsGame::SET_TYPE_GAME(std::string_view value)
{
    // In the order of `TypeGame`.
    constexpr std::array names{CLASSICA, NAPOLA, REBELLO, ASSO, NAP_REB, ASSO_NAP, ASSO_NAP_REB, ASSO_REB};
    const auto name = std::find(names.begin(), names.end(), value);
    // The position is cast to the enum, so both orders must stay equal: "Asso" is at index 3,
    // which is TypeGame::Asso. A new variant needs its place in both lists.
    OPTIONS_RULES_SINGLE = name == names.end() ? TypeGame::Classica : TypeGame(name - names.begin());
}

void OptionsGame::SET_TYPE_POINTS(std::string_view value)
{
    OPTIONS_POINTS_SINGLE = value == SHORT  ? TypePoints::SHORT
                            : value == LONG ? TypePoints::LONG
                                            : TypePoints::MIDDLE;
}
