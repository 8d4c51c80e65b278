#pragma once

#include "engine/render/Sprite.h"
#include "state/Enums.h"
#include "state/records/ListRecords.h"

#include <array>
#include <map>
#include <string>

struct DataMatch;

// The user's options, the state of the coming or running match, and the flags of start-up and login.
struct Globals {
    static inline bool iPhoneWithNotch = false;
    static inline bool TORNEO_EXPIRED = false; // a tournament has ended and its pop-ups are still to be shown
    static inline int ANDROID_SDK_VERSION = -1;
    static inline bool FIRST_TIME = false; // the first start of this installation
    static inline bool FIRST_RUN = true;   // no login attempt has finished in this process
    static inline bool LOGGED = false;
    static inline bool LOGGEDFB = false;
    static inline std::string FB_OBJ;
    static inline bool IS_START_LOADING_COMPLETE = false;
    static inline bool ASPECT_RATIO_CALCULATED = false;

    static inline std::string SELECTED_DECK = "napoletane";
    static inline std::shared_ptr<const engine::Texture> DECK_TEXTURE;
    static inline std::string DECK_UV;

    static inline int ANIMATION_SPEED_INDEX = 1; // 0 to 2
    static inline bool SOUNDS_ON = true;
    static inline bool CARDS_ROTATION = true;
    static inline bool SHOW_POINTS = true;
    static inline bool CHAT_GAME_ENABLED = true;

    static inline int SELECTED_DIFFICULTY = 5;
    static constexpr std::array DIFF_TO_AI{1, 5, 10};
    static inline bool SCORE_JUST_SAVED = false;
    static inline std::string LOCAL_LAST_3_MATCH_RESULT = "000"; // newest first; '1' is a win
    static inline bool LEVEL_UP = false;
    static inline Velmora::GameMod CURRENT_GAME_MOD = Velmora::GameMod::Single;
    static inline bool START_HAND_PLAYER_SINGLE = false;
    static inline std::shared_ptr<DataMatch> DATA_MATCH_CURRENT;

    static inline int MINIMUM_ACCEPTED_RATE = 4; // the lowest rating that is led on to the store page
    static inline bool forceFacebookLogin = false;
    static inline engine::Sprite FOE_AVATAR;
    static inline FriendsMap friendsDict;                             // by user id
    static inline std::map<std::string, engine::Sprite> dictSpriteFB; // by social-network id

    // A stored value that does not parse or is out of range counts as absent.
    static void LoadGlobalPreferences();

    static void UpdateLast_3_Match_Result(std::string_view strResult);

    // The opponent's level for a difficulty step, which is clamped to 1..3.
    static int DifficultyToAILevels(int difficulty);
    // The difficulty step for the number of wins among those results.
    static int RecoveryDiffucltIA_Local(std::string_view results);
};
