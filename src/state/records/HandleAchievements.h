#pragma once

#include <map>
#include <string>

class JsonView;

// One entry of the backend's achievement list.
struct DataAchievementElement {
    static constexpr const char* AWARDED = "AWARDED";
    static constexpr const char* NOT_AWARDED = "NOT_AWARDED";

    std::string status;
    std::string id;
    std::string imageUrl;
    bool invisibleUntilEarned = false;
    std::string category = "uncategoried";
    std::string title;
    int quantity = 0;
    bool enableQuantity = false;
    std::string orderId;
    std::string versionImg = "0";

    DataAchievementElement() = default;
    explicit DataAchievementElement(const JsonView& dict);
};

// The achievements of the player and of the other player being viewed, by category and `orderId`.
struct HandleAchievements {
    using Table = std::map<std::string, DataAchievementElement>;

    static constexpr const char* CATEGORY_TORNEI = "tornei";
    static constexpr const char* CATEGORY_STORY = "story";
    static constexpr const char* UNCATEGORIED = "uncategoried";

    static inline Table dictTornei, dictStory, dictTrofei;
    static inline Table dictTorneiOther, dictStoryOther, dictTrofeiOther;

    // Replaces one set of tables, or throws `JsonError` and replaces nothing.
    static void ParseAchievementJson(const JsonView& listAchievs, bool isPlayer);
};
