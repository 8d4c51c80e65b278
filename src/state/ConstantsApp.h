#pragma once

#include <atomic>
#include <string>

// The application's constants, and the few process-wide values that start-up fills in.
struct ConstantsApp {
    static constexpr const char* GAME_NAME = "Briscola";
    static constexpr const char* VERSION_ANDROID = "1.2.6";
    static inline std::string VERSION = "1.0";
    static inline int VERSION_INT = 0;

    static inline float RATIO_SCREEN_PORTRAIT = 0;  // the short side over the long one
    static inline float RATIO_SCREEN_LANDSCAPE = 0; // the long side over the short one

    // Settings of the build. Links are opened with `platform::Device::OpenLink`.
    static const char* const URL_BRISCOLA_AND;
    static const char* const LINK_TERMS_IT;
    static const char* const LINK_PRIVACY_IT;
    static const char* const LINK_TERMS_EN;
    static const char* const LINK_PRIVACY_EN;
    static const char* const PUBLIC_KEY;  // the local cipher's key
    static const char* const PRIVATE_KEY; // the local cipher's initialisation vector
    static const char* const ACCESS_TOKEN_FB;

    static constexpr const char* DISCLAIMER_SCENE = "disclaimer";
    static constexpr const char* INTRO_SCENE = "intro";
    static constexpr const char* MAIN_MENU_SCENE = "main";
    static constexpr const char* TABLE_SCENE = "table";
    static constexpr const char* STORY_MODE_SCENE = "storyMode";

    static constexpr const char* GEMS = "gems";
    static constexpr const char* COINS = "coins";
    static constexpr const char* HEARTS = "hearts";

    static inline std::atomic<bool> FIREBASE_READY = false; // set once, from a worker thread
    static inline bool FIREBASE_EVENT = false;

    // Seconds after which the roads into story mode refresh the user info first.
    static inline int MAX_TIME_FOR_USER_INFO = 150;

    static constexpr const char* ID_STORY_ITALY = "it";
    static constexpr const char* ID_STORY_XMS = "xms";
    static constexpr const char* ID_STORY_EUROPE = "eu";
    static constexpr const char* ID_STORY_HALLOWEEN = "hlw";
    static constexpr const char* ID_STORY_SUMMER = "sum";
    static constexpr const char* ID_STORY_SPRING = "spr";

    static constexpr const char* T_PRINCIPIANTI = "torneo_principianti";
    static constexpr const char* T_REGIONALE = "torneo_regionale";
    static constexpr const char* T_NAZIONALE = "torneo_nazionale";
};
