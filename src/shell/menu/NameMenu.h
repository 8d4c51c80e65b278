#pragma once

#include <string>

namespace Velmora {

enum class NameMenu {
    RuntimeMenu = -1, // every pop-up that is made for one showing
    TextMenu,
    LeaderboardsMenu,
    LoginMenu,
    PopUpLoadingMenu,
    EndGameMenu,
    HomeMenu,
    GameOptionsMenu,
    ProfileMenu,
    HelpMenu,
    BurgerMenu,
    OptionsMenu,
    StoreMenu,
    MultiplayerMenu,
    FaqMenu,
    WriteusMenu,
    FriendsMenu,
    MiniGamesMenu,
    InfoMenu,
    ChatMenuTable,
    ChatListMenu,
    StoryChoiceMenu,
    LeaderboardsTorneoMenu,
};

// The name as it is written above, which is a named screen's `idMenu`.
std::string ToString(NameMenu name);

} // namespace Velmora
