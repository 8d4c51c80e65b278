#pragma once

#include "engine/ui/Kit.h"

#include <string>

// Shows a boss, who blinks now and then, in the box of its node. A boss without a picture leaves it empty.
class SettingTransformBoss : public engine::Component {
public:
    engine::Vec3 posBoss_it{0}, posBoss_hlw{0}, scaleBoss_it{1};

    // The boss seated at a table; `namePrefab` is the city's Italian name.
    void LoadingBoss(const std::string& idWorld, const std::string& namePrefab);
    // The boss's portrait in a golden frame, at `order` among the holder's children.
    void LoadingThumbBoss(const std::string& idWorld, const std::string& namePrefab, int order);

private:
    // Empty when there is no such picture.
    ui::Piece<ui::Box> Load(const std::string& idWorld, const std::string& path, engine::Vec3 position,
                            bool framed);
    engine::Routine Blink();
    void OnEnable() override { StartRoutine(Blink()); }

    engine::Ref<ui::Box> figure, eyelids;
};
