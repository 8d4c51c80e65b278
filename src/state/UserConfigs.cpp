#include "cardgame/ai/AIPlayerBriscola.h"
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
    ConfigLevelExp::Initialize(configObject["LevelXpConfig"], changes);
    ParseAdmobConfig(configObject["AdMobConfig"], changes);
    changes.Then(
        [config = configObject["AI_Config"].CopyObject()] { AIPlayerBriscola::UpdateRemoteConfig(config); });
    if (configObject["GameVersion"].IsObject()) CheckVersion(configObject["GameVersion"], changes);
    changes.Take(Globals::MINIMUM_ACCEPTED_RATE, configObject["ReviewConfig"]["MINIMUM_ACCEPTED_RATE"]);
    RemoteTexts::Initialize(configObject["TextConfig"], changes);
    ConfigTorneo::Initialize(configObject["TorneoConfig"], changes);
}

void User::ParseAdmobConfig(const JsonView& configAdmobObject, Changes& changes)
{
    // The ad policy needs these at the next start, before any reply has come.
    static constexpr std::pair<const char*, const char*> storedAs[] = {
        {"INIT_SESSION_NO_SPLASH", "initSessNoSplash"},
        {"RATE_INTERSTITIAL_SPLASH", "rateInterSplash"},
        {"INIT_SESSION_NO_INTERSTITIAL_END_GAME", "initSessNoIntersEndgame"},
        {"RATE_INTESTITIAL_END_GAME", "rateInterEndGame"},
        {"THRESHOLD_SESSION_NEW_USER", "thresholdSessionNewUser"},
        {"RATE_INTESTITIAL_END_GAME_NEW_USER", "rateInterEndGameNewUser"},
    };
    for (const auto& [key, setting] : storedAs)
        if (const JsonView value = configAdmobObject[key])
            changes.Then(
                [setting = setting, number = value.Int()] { engine::Settings::SetInt(setting, number); });
}

void User::CheckVersion(const JsonView& versionObject, Changes& changes)
{
    if (ConstantsApp::VERSION_INT < versionObject["AND_LAST_VERSION"].Int()) changes.Set(UPDATE, true);
    if (ConstantsApp::VERSION_INT < versionObject["AND_MINIMUM_VERSION"].Int())
        changes.Set(FORCE_UPDATE, true);
}
