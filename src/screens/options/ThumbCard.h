#pragma once

#include "engine/scene/Component.h"
#include "state/payloads/RowPayloads.h"

namespace ui {
class Box;
class Image;
class Label;
} // namespace ui

// One deck of the game options' carousel: its picture, its name, and the badge of its download. It lasts only
// while it is shown.
class ThumbCard : public engine::Component {
public:
    engine::Ref<ui::Image> thumbImage;
    engine::Ref<ui::Label> textName, labelDownload;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::Node> GO_Download, GO_InUse;
    DataThumbCard data;
    bool downloading = false;

    static ThumbCard& Build(const engine::Ref<ui::Box>& parent);

    void Initialize(DataThumbCard newData);
    bool CheckDownloadedDeck() const;

private:
    void Update() override;
    void OnDisable() override;
};
