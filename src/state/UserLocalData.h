#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Texture;
}

// The keys of the settings store, and the local copies of player data that an offline start reads.
struct UserLocalData {
    static constexpr const char* KEY_FIRST_OPEN = "fOpen";
    static constexpr const char* KEY_IS_LOGGED_FB = "Is_LoggedFB";
    static constexpr const char* KEY_LANG = "lang";
    static constexpr const char* KEY_DECK = "deck";
    static constexpr const char* KEY_AVATAR = "avt";
    static constexpr const char* KEY_PLAYER_NAME = "plName";
    static constexpr const char* KEY_COINS = "cur1";
    static constexpr const char* KEY_GEMS = "cur2";
    static constexpr const char* KEY_START_HAND_PLAYER_SINGLE = "startPlayerSingle";
    static constexpr const char* KEY_LAST_3_MATCH_RESULT = "last3";
    static constexpr const char* KEY_ANIMATION_SPEED = "animationSpeed";
    static constexpr const char* KEY_SOUNDS_ON = "sounds";
    static constexpr const char* KEY_TYPE_GAME = "mode";
    static constexpr const char* KEY_TYPE_POINTS = "points";
    static constexpr const char* KEY_PLAYER_LEVEL = "pLev";
    static constexpr const char* KEY_CARDS_ROTATION = "cardsRotation";
    static constexpr const char* KEY_SHOW_POINTS = "showPoints";
    static constexpr const char* KEY_RANDOM = "random";
    static constexpr const char* KEY_HAS_NOTIFICATION_INVITE_FRIENDS = "inviteNotifications";
    static constexpr const char* KEY_VIEWED_TUTORIAL_STORY = "viewedTutorialStory";
    static constexpr const char* KEY_VIEWED_COMPLETED_STORY = "viewedCompletedStory";
    static constexpr const char* KEY_CHAT_GAME_ENABLED = "chatGameEnabled";
    static constexpr const char* KEY_MOD_GAME_PREF_ON_START = "modPrefOnStart";
    static constexpr const char* KEY_CREATED_AT = "createdAt";
    static constexpr const char* KEY_LAST_LOGIN = "lastLogin";
    static constexpr const char* KEY_LAST_STAMP_DAILY = "lastStampDaily";
    static constexpr const char* KEY_VIEW_REMIND_STARS = "remindStars";
    static constexpr const char* KEY_SEVEN_GOLD = "keySev";
    static constexpr const char* KEY_FIRST_OPEN_EUROPE = "firstOpenEurope";
    static constexpr const char* KEY_SESSION_FROM_INSTALLATION = "sessionFromInstallation";

    static void SaveLang(const std::string& lang);
    static void SavePlayerName(const std::string& name);
    static void SaveAvatarName(const std::string& name);
    static void SaveDeckName(const std::string& name);
    static void SaveCurrency(int coins, int gems);
    static void SavePlayerLevel(int level);
    static void SaveHasNotificationsInviteFriends(const std::string& value);
    static void SaveCreatedAt(std::int64_t createdAt);
    static void SaveLastLogin(std::int64_t lastLogin);

    // Options are stored as the texts "true" and "false"; anything else reads as `absent`.
    static bool LoadFlag(const char* key, bool absent);
    static void SaveFlag(const char* key, bool value);

    // Keeps the player's avatar for a start without a connection. There is one for the whole installation.
    static void SaveAvatarImage(const std::string& idUser);

    // Writes `nameFile`.png to the data folder. A failure, or a name that would leave it, writes nothing.
    static void SaveImage(const std::string& nameFile, const engine::Texture& texture);
};
