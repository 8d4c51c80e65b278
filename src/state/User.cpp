/*
 * Turns a user-data reply into the player's shared state in two phases. Reading walks the JSON and
 * only collects assignments and follow-up actions in a `Changes` batch, so a reply that throws
 * halfway leaves the state as it was. Applying the batch then sets the fields and runs the
 * actions, which save local copies and finally deal with an ended tournament. Listeners hear of
 * the update after that. The tournament step can also be called directly, and then works without a
 * batch.
 */
#include "state/User.h"

#include "economy/ads/HandleAds.h"
#include "economy/store/StoreCatalog.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "shell/LangTranslate.h"
#include "state/Changes.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/UserLocalData.h"
#include "state/UserStats.h"
#include "state/config/ConfigDailyReward.h"
#include "state/model/Player.h"
#include "state/records/ListRecords.h"
#include "story/UI_ManagerStory.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

constexpr int daysOfCalendar = 7;
constexpr int statusOk = 200;
constexpr std::string_view socialAvatarPrefix = "fb_";

template <class Currency>
void ParseWallet(const JsonView& wallet, Changes& changes)
{
    changes.Take(Currency::CONSUMED, wallet["consumed"]);
    changes.Take(Currency::BALANCE, wallet["balance"]);
    changes.Take(Currency::PURCHASED, wallet["purchased"]);
    changes.Take(Currency::AWARDED, wallet["awarded"]);
}

std::optional<DataTorneoAttributes> ReadTournament(const JsonView& attributes)
{
    if (!attributes["torneo"]) return {};
    return DataTorneoAttributes(attributes["torneo"].Embedded(), attributes["torneoHide"].BoolOr(false));
}

std::optional<DataGetNextTorneo> ReadTournamentOutcome(const JsonView& data)
{
    const JsonView expired = data["tournamentExpired"];
    // An outcome counts only with both status 200 and a true success flag; anything else reads as
    // no outcome.
    if (expired["status"].AsInt() != statusOk || !expired["success"].BoolOr(false)) return {};
    return DataGetNextTorneo(expired["data"]);
}

void SetAvatar(const std::string& name)
{
    User::AVATAR_NAME = name;
    // A name with the social prefix also carries the account id: "fb_123" sets USER_ID_FB to
    // "123".
    if (engine::Contains(name, socialAvatarPrefix)) User::USER_ID_FB = name.substr(socialAvatarPrefix.size());
    UserLocalData::SaveAvatarName(name);
}

} // namespace

void User::ParseLoginDetails(std::string_view response, float delayAnimPopUpEndTorneo)
{
    ParseUserDetails(ParseJson(response), delayAnimPopUpEndTorneo);
}

void User::ParseUserDetails(const JsonView& responseObject, float delayAnimPopUpEndTorneo)
{
    if (const JsonView data = responseObject["data"])
        ReadUserData(data, delayAnimPopUpEndTorneo).Apply();
    else
        spdlog::warn("Field data error");
    // Raised even when the reply had no data, so listeners must not take it as proof that a field
    // changed.
    OnUpdateDataUser.Raise();
}

// Collects the whole reply without touching the player's fields. The caller has to call Apply on
// the result, and a batch that is dropped has no effect.
Changes User::ReadUserData(const JsonView& data, float delayAnimPopUpEndTorneo)
{
    Changes changes;
    ParseIdentity(data, changes);
    changes.Set(LAST_SERVER_TIME, data["server_time"].Long());
    changes.Set(SHOW_PO_UP_REVIEW, data["showReviews"].BoolOr(false));
    changes.Set(userTitleObject, ReadUserTitle(data));
    if (data["currency"].IsObject()) ParseCurrency(data["currency"], changes);
    if (data["attributes"].IsObject()) ParseAttributes(data["attributes"], changes);
    if (data["statistics"]) {
        UserStats::UpdateUserStats(data["statistics"], changes);
        // Copied by an action instead of right here, because UserStats receives its new numbers
        // through the same batch and still holds the old ones while reading.
        changes.Then([] { HEARTS = UserStats::hearts; });
    }
    if (data["store"]) changes.Set(StoreCatalog::STORE_RESPONSE, data["store"].CopyObject());
    Configs(data["configs"], changes);
    if (data["rewards"].IsObject()) ParseRewards(data["rewards"], changes);
    changes.Set(LAST_TIMESTAMP, engine::Time::WallSeconds());

    // Only checked here: the outcome takes its names from tables that this very reply may bring.
    ReadTournament(data["attribute"]);
    ReadTournamentOutcome(data);
    // Copies, because the batch is returned to the caller and may be applied after the reply
    // behind the `data` view is gone.
    const Json ending{{"attribute", data["attribute"].Copy()},
                      {"tournamentExpired", data["tournamentExpired"].Copy()}};
    // Added last, so that it compares the tournament and server time this reply has just set. An
    // end time of 5000 against a server time of 6000 counts as ended; equal times do not. Without
    // a tournament in the reply, the one already held is tested.
    changes.Then([ending, delayAnimPopUpEndTorneo] {
        if (dataTorneoAttributes && dataTorneoAttributes->endTime < LAST_SERVER_TIME)
            ParseTournamentExpiredField(ending, delayAnimPopUpEndTorneo);
    });
    return changes;
}

void User::ParseIdentity(const JsonView& data, Changes& changes)
{
    // The save is queued only if the reply brought a value, and the action reads the field when it
    // runs, so it stores the new name. The other saves below work the same way.
    if (changes.Take(PLAYER_NAME, data["playerName"]))
        changes.Then([] { UserLocalData::SavePlayerName(PLAYER_NAME); });
    if (changes.Take(CREATED_AT, data["createdAt"]))
        changes.Then([] { UserLocalData::SaveCreatedAt(CREATED_AT); });
    if (changes.Take(LAST_LOGIN, data["lastLogin"]))
        changes.Then([] { UserLocalData::SaveLastLogin(LAST_LOGIN); });
    changes.Take(ID, data["id"]);
    changes.Take(PROFILE_ID, data["profileId"]);
    if (changes.Take(USER_LEVEL, data["experienceLevel"]))
        changes.Then([] { UserLocalData::SavePlayerLevel(USER_LEVEL); });
    changes.Take(EXPERIENCE_POINTS, data["experiencePoints"]);
    changes.Take(NEW_USER, data["newUser"]);
    if (changes.Take(LOGIN_COUNT, data["loginCount"]))
        changes.Then([] {
            HandleAds::sessionFromInstallation = LOGIN_COUNT;
            engine::Settings::SetInt(UserLocalData::KEY_SESSION_FROM_INSTALLATION, LOGIN_COUNT);
        });
    if (const JsonView linked = data["identities"]) {
        // A reply with identities replaces the whole set: clearing first drops a Facebook link
        // that the reply no longer lists. Without the block the known links stay.
        changes.Then([] { identities.clear(); });
        if (linked["Facebook"])
            changes.Then([id = linked["Facebook"].TextOr()] { identities["Facebook"] = id; });
    }
}

void User::ParseCurrency(const JsonView& currencyObject, Changes& changes)
{
    ParseWallet<USER_COINS>(currencyObject[ConstantsApp::COINS], changes);
    ParseWallet<USER_GEMS>(currencyObject[ConstantsApp::GEMS], changes);
    // Queued after both wallets, so it stores the new balances together; a currency the reply left
    // out is saved with the balance already held.
    changes.Then([] { UserLocalData::SaveCurrency(USER_COINS::BALANCE, USER_GEMS::BALANCE); });
}

void User::ParseAttributes(const JsonView& attributes, Changes& changes)
{
    // Set only when present, so a reply without a tournament does not erase the current one.
    if (const auto tournament = ReadTournament(attributes)) changes.Set(dataTorneoAttributes, tournament);
    if (const JsonView avatar = attributes["avatar"]; avatar.IsText() && !avatar.Text().empty())
        changes.Then([name = avatar.Text()] { SetAvatar(name); });
    changes.Set(lastSocialAction, attributes["lastSocialAction"].LongOr(0));
    if (changes.Take(Globals::SELECTED_DECK, attributes["deck"]))
        changes.Then([] { UserLocalData::SaveDeckName(Globals::SELECTED_DECK); });
    if (attributes["daily_progress"]) {
        const Json daily = attributes["daily_progress"].Embedded();
        // The remainder maps a running row onto the seven-day calendar: a row of 9 gives 9 % 7 =
        // 2, and a row of 7 starts again at 0.
        changes.Set(ConfigDailyReward::dailyProgress, JsonView(daily)["row"].Int() % daysOfCalendar);
        changes.Set(ConfigDailyReward::todayTimeStamp, JsonView(daily)["lastTime"].Long());
    }
    if (const JsonView story = attributes["story_progress"])
        changes.Set(Tessavo::Game::Player::Instance.Story_Progress,
                    Tessavo::General::Utils::ActionStoryProgress(story.TextOr()));
    changes.Set(FORCE_REMOVE_ADS, attributes["forceRemoveAds"].BoolOr(false));
    // The device clock is in seconds and the end date in milliseconds, hence the factor 1000.
    // Without an end date the limit is 0, so the flag becomes true.
    changes.Set(SHOW_ADS_NO_PURCHASE,
                engine::Time::WallSeconds() * 1000 >= attributes["noAdsEndDate"].LongOr(0));
    const Json heart = attributes["heart"].Embedded();
    changes.Take(HEARTS_LAST_LOST_TIME, JsonView(heart)["lastLostTime"]);
    changes.Take(HEARTS_START_TIME, JsonView(heart)["startTime"]);
    CheckStarsMaps(attributes, changes);
}

void User::CheckStarsMaps(const JsonView& attributesObject, Changes& changes)
{
    std::map<std::string, std::string> stars;
    for (const std::string world :
         {ConstantsApp::ID_STORY_ITALY, ConstantsApp::ID_STORY_EUROPE, ConstantsApp::ID_STORY_HALLOWEEN,
          ConstantsApp::ID_STORY_XMS, ConstantsApp::ID_STORY_SUMMER, ConstantsApp::ID_STORY_SPRING})
        stars[world] = attributesObject["world_" + world].TextOr();
    // Replaces the whole map, so each reply with attributes renews the texts of all six worlds
    // together.
    changes.Set(stars_string, std::move(stars));
}

void User::ParseRewards(const JsonView& rewardsObject, Changes& changes)
{
    changes.Set(ConfigDailyReward::showPopUp, !rewardsObject["dailyReward"].Members().empty());
}

std::string User::ShownName()
{
    return PLAYER_NAME == FirstOfflineName ? Tr("PLAYER_OFFLINE") : PLAYER_NAME;
}

std::vector<int> User::GetStarsList(const std::string& idKey)
{
    // Zeroed before the early returns, so that a missing or malformed world does not leave the
    // total of the world asked for before.
    UI_ManagerStory::TOT_STARS_USER = 0;
    const auto text = stars_string.find(idKey);
    if (text == stars_string.end()) return {};
    const Json list = ParseJson(text->second);
    std::vector<int> stars;
    for (const JsonView& level : JsonView(list).Items()) {
        // One entry that is not a number discards the whole list, not just that level.
        if (!level.AsInt()) return {};
        stars.push_back(level.Int());
    }
    UI_ManagerStory::TOT_STARS_USER = int(std::ranges::count(stars, 1));
    return stars;
}

void User::ParseTournamentExpiredField(const JsonView& dataObject, float delay)
{
    // Both parts are read before anything is assigned, so an exception from either leaves the held
    // tournament untouched.
    const auto current = ReadTournament(dataObject["attribute"]);
    const auto outcome = ReadTournamentOutcome(dataObject);
    if (current) dataTorneoAttributes = current;
    if (!outcome) return;
    // Comes after the assignment above, because the hide flag sent with the outcome overrides the
    // one from the attributes.
    if (dataTorneoAttributes)
        dataTorneoAttributes->hide = dataObject["tournamentExpired"]["data"]["torneoHide"].BoolOr(false);
    dataGetNextTorneo = outcome;
    // Raised last, so that listeners find `dataGetNextTorneo` already filled in.
    OnTorneoExpired.Raise(delay);
}

void User::UpdateDataUserFacebook(const std::map<std::string, std::string>& profileFB)
{
    if (const auto id = profileFB.find("id"); id != profileFB.end()) USER_ID_FB = id->second;
}
