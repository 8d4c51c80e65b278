#pragma once

#include "engine/scene/Component.h"
#include "state/records/HandleAchievements.h"

namespace ui {
class Box;
class Image;
class Label;
} // namespace ui

// The tile of one achievement, dark until it is earned. An icon that had to be downloaded is cached on the
// device when the tile goes.
class AchievementElement : public engine::Component {
public:
    DataAchievementElement data;
    engine::Ref<ui::Image> imgAchiev;
    engine::Ref<ui::Label> upText, downText;
    std::string nameLocalFile; // of the cache, without ".png"
    bool flagSaveImage = false;

    static AchievementElement& Build(const engine::Ref<ui::Box>& parent);

    void Initialize(const DataAchievementElement& newData);

private:
    void OnDestroy() override;
    void LoadIcon();
};
