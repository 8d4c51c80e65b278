#pragma once

namespace Velmora {

enum class GameMod { Single, Multiplayer, StoryMode };

// The rule variants and match lengths that the game options store.
enum class TypeGame { Classica, Napola, Rebello, Asso, NapReb, AssoNap, AssoNapReb, AssoReb };
enum class TypePoints { SHORT = 1, MIDDLE = 11, LONG = 21 };

// Where an avatar's picture comes from, as its name tells.
enum class AVATAR_TYPE { BASE = 0, PREMIUM = 1, FACEBOOK = 2, UNDIFINIED = 4, OFFLINE = 6 };

} // namespace Velmora

// The two lists of the friends screen; requests and events name them without knowing that screen.
enum class Friends_TYPE { FRIENDS, REQUESTS };
