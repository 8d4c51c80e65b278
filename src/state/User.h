#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "state/records/TournamentRecords.h"

#include <map>

class Changes;

// One currency as the backend last reported it.
template <class Currency>
struct Wallet {
    static inline int CONSUMED = 0;
    static inline int BALANCE = 0;
    static inline int PURCHASED = 0;
    static inline int AWARDED = 0;
};
struct USER_COINS : Wallet<USER_COINS> {};
struct USER_GEMS : Wallet<USER_GEMS> {};

// The signed-in player, refreshed from the user data of the login and of every user-info reply. A key that
// a reply lacks leaves its field alone. Every `Parse` operation throws `JsonError` for a reply that cannot
// be read to the end, and has then changed nothing.
class User {
public:
    static inline engine::Event<> OnUpdateDataUser;
    // The tournament has ended and `dataGetNextTorneo` says how; carries the delay of its pop-up.
    static inline engine::Event<float> OnTorneoExpired;

    static inline std::string DEVICE_ID_IOS_LOGIN;
    static inline std::int64_t LAST_TIMESTAMP = 0;   // the device's time at the last refresh, in seconds
    static inline std::int64_t LAST_SERVER_TIME = 0; // this and all other times are milliseconds
    static inline std::int64_t CREATED_AT = 0;
    static inline std::int64_t LAST_LOGIN = 0;

    static inline std::string ACCOUNT_DETAILS; // the last login reply
    static inline bool NEW_USER = false;
    // What a first start without a connection calls the player, until a login gives the real name.
    static constexpr const char* FirstOfflineName = "PLAYER_OFFLINE";

    static inline std::string PLAYER_NAME = "Offline";
    static inline std::string ID;
    static inline std::string PROFILE_ID;
    static inline std::string USER_ID_FB;
    static inline std::string AVATAR_NAME = "m_02";
    static inline engine::Sprite AVATAR;
    static inline engine::Sprite IMAGE_FB;
    static inline int USER_LEVEL = 0;
    static inline int LOGIN_COUNT = 0;
    static inline int EXPERIENCE_POINTS = 0;
    static inline std::string RANDOM; // names the installation's offline avatar file
    static inline int HEARTS = 0;

    static inline bool BUSY_FOR_INVITE = false; // a friend's challenge is declined unasked
    static inline bool FORCE_REMOVE_ADS = false;
    static inline bool SHOW_ADS_NO_PURCHASE = true;
    static inline bool SHOW_PO_UP_REVIEW = false;
    static inline bool UPDATE = false;
    static inline bool FORCE_UPDATE = false;

    static inline std::map<std::string, std::string> identities;
    static inline std::int64_t HEARTS_LAST_LOST_TIME = 0;
    static inline std::int64_t HEARTS_START_TIME = 0; // when the next heart comes
    static inline std::optional<DataTorneoAttributes> dataTorneoAttributes;
    static inline std::optional<DataGetNextTorneo> dataGetNextTorneo;
    static inline Json userTitleObject; // null without a title
    static inline std::int64_t lastSocialAction = 0;
    static inline std::map<std::string, std::string> stars_string; // world id to a text like "[3,0,2]"

    static void ParseLoginDetails(std::string_view response, float delayAnimPopUpEndTorneo);
    static void ParseUserDetails(const JsonView& responseObject, float delayAnimPopUpEndTorneo);
    static void ParseTournamentExpiredField(const JsonView& dataObject, float delay);
    static void UpdateDataUserFacebook(const std::map<std::string, std::string>& profileFB);

    // The name as the screens show it: `PLAYER_NAME`, but the stand-in of a first start in the player's
    // words.
    static std::string ShownName();

    // The stars of each level of a world; empty when its text is missing or malformed.
    static std::vector<int> GetStarsList(const std::string& idKey);

    // Reads user data without storing it yet.
    static Changes ReadUserData(const JsonView& data, float delayAnimPopUpEndTorneo);

private:
    static void ParseIdentity(const JsonView& data, Changes& changes);
    static void ParseCurrency(const JsonView& currencyObject, Changes& changes);
    static void ParseAttributes(const JsonView& attributes, Changes& changes);
    static void CheckStarsMaps(const JsonView& attributesObject, Changes& changes);
    static void ParseRewards(const JsonView& rewardsObject, Changes& changes);

    // Hands each block of "configs" to the class that owns those tunables (UserConfigs.cpp).
    static void Configs(const JsonView& configObject, Changes& changes);
    static void ParseAdmobConfig(const JsonView& configAdmobObject, Changes& changes);
    static void CheckVersion(const JsonView& versionObject, Changes& changes);
};
