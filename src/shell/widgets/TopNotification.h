#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"

struct DataTopNotification;

// The banner that slides in from the top for a push message, closes by itself and is then destroyed. What
// other players wrote is shown literally.
class TopNotification : public engine::Component {
public:
    // While a banner exists; the queue of push messages waits on it.
    static inline bool isShow = false;

    engine::Ref<ui::Box> rectSafeArea;
    engine::Ref<ui::Motion> openCloseMotion;
    engine::Ref<engine::Node> Go_Avatar;
    engine::Ref<ui::Image> imgAvatar;
    engine::Ref<ui::Label> message;

    static void Build(engine::Node& root);

    void Initialize(const DataTopNotification& data, float autoCloseTime);

private:
    void OnStart() override;
    void OnDestroy() override { isShow = false; }
};
