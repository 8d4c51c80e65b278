/*
 * Turns the backend's reward list into `listRewards` and decides whether the daily pop-up is due,
 * by comparing the backend's stamp with the one kept in the local settings.
 */
#include "state/config/ConfigDailyReward.h"

#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "state/UserLocalData.h"

#include <spdlog/spdlog.h>

void ConfigDailyReward::Initialize()
{
    if (CONFIG_LIST.is_null()) return spdlog::warn("CONFIG LIST NULL");
    // Without this a second call would append the days again.
    listRewards.clear();
    for (const JsonView& day : JsonView(CONFIG_LIST).Items())
        listRewards.push_back({day["coins"].IntOr(0), day["gems"].IntOr(0)});
}

bool ConfigDailyReward::CheckShowPopDailyReward()
{
    if (CONFIG_LIST.is_null() || listRewards.empty()) return false;
    const auto shown =
        engine::ParseNumber<std::int64_t>(engine::Settings::GetString(UserLocalData::KEY_LAST_STAMP_DAILY));
    // Stored before the answer is given, so asking again compares equal stamps: with 100 stored
    // and 200 today the first call is true, the next tests 200 > 200 and is false.
    engine::Settings::SetString(UserLocalData::KEY_LAST_STAMP_DAILY, std::to_string(todayTimeStamp));
    if (!shown) return true;
    precTimeStamp = *shown;
    return todayTimeStamp > precTimeStamp;
}
