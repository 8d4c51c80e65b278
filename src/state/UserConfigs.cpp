/*
 * Distributes the configuration blocks of a user-data reply to the classes that use them. As in
 * the rest of the reading phase, values and follow-up calls are only queued in the `Changes` batch
 * and take effect when the caller applies it. Advertising settings and the version check have
 * their own methods; some other blocks are passed on whole, to be read by their owners.
 */
#include "cardgame/ai/AIPlayerBriscola.h"
#include "economy/ads/HandleAds.h"
#include "economy/coindrop/GameController.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "economy/store/StoreCatalog.h"
#include "engine/storage/Settings.h"
#include "state/Changes.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/ConfigDailyReward.h"
#include "state/config/ConfigLevelExp.h"
#include "state/config/ConfigTorneo.h"
#include "state/config/RemoteTexts.h"

void User::Configs(const JsonView& configObject, Changes& changes)
{
    if (const JsonView days = configObject["DailyConfig"])
        changes.Set(ConfigDailyReward::CONFIG_LIST, days.CopyList());
    if (const JsonView layout = configObject["StoreConfig"])
        changes.Set(StoreCatalog::STORE_CONFIG, layout.CopyList());
    if (const JsonView banners = configObject["MainBannerConfig"]["banners"]) {
        // The list is queued before Initialize, so that the banner manager starts from the new
        // list and not from the previous one.
        changes.Set(BannerAutopromoManager::CONFIG_LIST, banners.CopyList());
        changes.Then(&BannerAutopromoManager::Initialize);
    }
    if (const JsonView slots = configObject["CoinDropConfig"])
        changes.Set(DropGame::GameController::CONFIG_LIST, slots.CopyList());
    ConfigLevelExp::Initialize(configObject["LevelXpConfig"], changes);
    ParseAdmobConfig(configObject["AdMobConfig"], changes);
    // The action owns a copy of the block, since the reply may be gone when it runs. It is queued
    // on every reply, whether or not AI_Config is present.
    changes.Then(
        [config = configObject["AI_Config"].CopyObject()] { AIPlayerBriscola::UpdateRemoteConfig(config); });
    if (configObject["GameVersion"].IsObject()) CheckVersion(configObject["GameVersion"], changes);
    changes.Take(Globals::MINIMUM_ACCEPTED_RATE, configObject["ReviewConfig"]["MINIMUM_ACCEPTED_RATE"]);
    RemoteTexts::Initialize(configObject["TextConfig"], changes);
    ConfigTorneo::Initialize(configObject["TorneoConfig"], changes);
}

void User::ParseAdmobConfig(const JsonView& configAdmobObject, Changes& changes)
{
    const JsonView& config = configAdmobObject;
    // The action's reference stays valid after the loop, because it refers to the entry in the
    // HandleAds table and not to a loop-local copy. Each number that arrives is also written to
    // the settings store under the entry's own key.
    for (const HandleAds::StoredTunable& tunable : HandleAds::storedTunables)
        if (changes.Take(tunable.value, config[tunable.remoteKey]))
            changes.Then([&tunable] { engine::Settings::SetInt(tunable.settingsKey, tunable.value); });

    changes.Take(HandleAds::counterInterstitialEndGame, config["START_COUNTER_INTERSTITIAL"]);
    if (const JsonView coolDown = config["COOL_DOWN_INTERSTITIAL_END_GAME"])
        changes.Set(HandleAds::COOL_DOWN_INTERSTITIAL_END_GAME, float(coolDown.Int()));
    changes.Take(HandleAds::ENABLE_INTERSTITIAL, config["ENABLE_INTERSTITIAL"]);
    changes.Take(HandleAds::ENABLE_ADS, config["ENABLE_ADS"]);
    changes.Take(HandleAds::PROB_DOUBLE_WIN, config["PROB_DOUBLE_WIN"]);
    changes.Take(HandleAds::INIT_MIN_DAYS_NO_ADS, config["INIT_MIN_DAYS_NO_ADS"]);
    changes.Take(HandleAds::INIT_MAX_DAYS_NO_ADS, config["INIT_MAX_DAYS_NO_ADS"]);
    changes.Take(HandleAds::ENABLE_TRICK_INTERSTITIAL, config["ENABLE_TRICK_INTERSTITIAL"]);
}

void User::CheckVersion(const JsonView& versionObject, Changes& changes)
{
    // With app version 100, a last version of 120 and a minimum of 90, UPDATE is set and
    // FORCE_UPDATE is not. Equal numbers set neither, and nothing here sets a flag back to false.
    if (ConstantsApp::VERSION_INT < versionObject["AND_LAST_VERSION"].Int()) changes.Set(UPDATE, true);
    if (ConstantsApp::VERSION_INT < versionObject["AND_MINIMUM_VERSION"].Int())
        changes.Set(FORCE_UPDATE, true);
}
