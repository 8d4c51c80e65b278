/*
 * Turns a menu value into its text by using the enum value, shifted by one, as an index into a
 * fixed table.
 */
#include "shell/menu/NameMenu.h"

#include <array>

std::string Velmora::ToString(NameMenu name)
{
    // The order must match the enum, since position is the only link between a value and its text.
    constexpr std::array names{"RuntimeMenu",
                               "TextMenu",
                               "LeaderboardsMenu",
                               "LoginMenu",
                               "PopUpLoadingMenu",
                               "EndGameMenu",
                               "HomeMenu",
                               "GameOptionsMenu",
                               "ProfileMenu",
                               "HelpMenu",
                               "BurgerMenu",
                               "OptionsMenu",
                               "StoreMenu",
                               "MultiplayerMenu",
                               "FaqMenu",
                               "WriteusMenu",
                               "FriendsMenu",
                               "MiniGamesMenu",
                               "InfoMenu",
                               "ChatMenuTable",
                               "ChatListMenu",
                               "StoryChoiceMenu",
                               "LeaderboardsTorneoMenu"};
    // Checks the count alone: the last value is 21, and the places for -1 and 0 make that 23
    // entries. Two swapped names would still compile.
    static_assert(names.size() == int(NameMenu::LeaderboardsTorneoMenu) + 2);
    // RuntimeMenu is -1 and so lands on index 0; a cast value outside the table makes `at` throw.
    return names.at(int(name) + 1);
}
