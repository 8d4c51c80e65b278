/*
 * Reads the backend's achievement list and sorts its entries into the static tables of the player
 * or of the other player, by category and then by orderId.
 */
#include "state/records/HandleAchievements.h"

#include "engine/core/Json.h"
#include "shell/LangTranslate.h"

DataAchievementElement::DataAchievementElement(const JsonView& dict)
    : status(dict["status"].Text()), id(dict["id"].Text()), imageUrl(dict["imageUrl"].TextOr()),
      invisibleUntilEarned(dict["invisibleUntilEarned"].Bool())
{
    const JsonView extra = dict["extraData"];
    category = extra["category"].TextOr(category);
    title = extra[LangTranslate::LanguagePrefix].TextOr();
    orderId = extra["orderId"].TextOr();
    enableQuantity = extra["enableQuantity"].BoolOr(false);
    quantity = extra["qty"].IntOr(0);
    versionImg = extra["versionImg"].TextOr(versionImg);
}

void HandleAchievements::ParseAchievementJson(const JsonView& listAchievs, bool isPlayer)
{
    // Grouping happens in a local map, so an entry that throws leaves the static tables as they
    // were.
    std::map<std::string, Table> byCategory;
    for (const JsonView& item : listAchievs.Items()) {
        const DataAchievementElement achievement(item);
        // Entries without an orderId are dropped, and a repeated one replaces the earlier entry.
        // Keys sort as text, "10" before "2".
        if (!achievement.orderId.empty()) byCategory[achievement.category][achievement.orderId] = achievement;
    }
    (isPlayer ? dictTornei : dictTorneiOther) = byCategory[CATEGORY_TORNEI];
    (isPlayer ? dictStory : dictStoryOther) = byCategory[CATEGORY_STORY];
    (isPlayer ? dictTrofei : dictTrofeiOther) = byCategory[UNCATEGORIED];
}
