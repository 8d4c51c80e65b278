/*
 * Lists the achievements of the game's content with their state for one profile, worked out afresh
 * from the profile's counters on each call.
 */
#include "server/topics/Achievements.h"

namespace server::Achievements {

Json List(const Call& call, const Profile& profile)
{
    Json list = Json::array();
    std::map<std::string, int> listedOfCategory;
    for (const Json& achievement : call.content.achievements) {
        const int count = profile.Count(achievement["counter"]);
        const std::string image = achievement["image"]; // empty for one that the game has itself
        // A copy, so that the additions below leave the shared content unchanged.
        Json extra = achievement["title"];
        // orderId counts from 0 within a category, so the first two of one category get "0" and
        // "1" even when others stand between them.
        extra.update({{"category", achievement["category"]},
                      {"orderId", std::to_string(listedOfCategory[achievement["category"]]++)},
                      {"enableQuantity", achievement.value("showsCount", false)},
                      {"qty", count},
                      {"versionImg", achievement.value("imageVersion", "1")}});
        list.push_back({{"id", achievement["id"]},
                        {"status", count >= achievement["needed"] ? "AWARDED" : "NOT_AWARDED"},
                        {"imageUrl", image.empty() ? "" : call.world.fileUrlPrefix + image},
                        {"invisibleUntilEarned", achievement.value("invisibleUntilEarned", false)},
                        {"extraData", std::move(extra)}});
    }
    return list;
}

Json GetAchievements(Call& call, const Json&)
{
    return Result({{"achievements", List(call, call.Caller())}});
}

} // namespace server::Achievements
