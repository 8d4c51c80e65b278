#pragma once

#include "state/Enums.h"

#include <string_view>

// The rule variant and the match length chosen for single games, and the texts under which they are stored.
struct OptionsGame {
    static inline Velmora::TypeGame OPTIONS_RULES_SINGLE = Velmora::TypeGame::Classica;
    static inline Velmora::TypePoints OPTIONS_POINTS_SINGLE = Velmora::TypePoints::MIDDLE;

    static constexpr const char* CLASSICA = "Classica";
    static constexpr const char* NAPOLA = "Napola";
    static constexpr const char* REBELLO = "Rebello";
    static constexpr const char* ASSO = "Asso";
    static constexpr const char* NAP_REB = "NapReb";
    static constexpr const char* ASSO_NAP = "AssoNap";
    static constexpr const char* ASSO_NAP_REB = "AssoNapReb";
    static constexpr const char* ASSO_REB = "AssoReb";

    static constexpr const char* SHORT = "1";
    static constexpr const char* MIDDLE = "11";
    static constexpr const char* LONG = "21";

    // An unknown text gives the default.
    static void SET_TYPE_GAME(std::string_view value);
    static void SET_TYPE_POINTS(std::string_view value);
};
