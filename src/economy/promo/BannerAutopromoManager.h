#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "state/records/StoreRecords.h"

namespace ui {
class Box;
}

// Knows which of the game's own promotion banners belongs in which position, and places them.
class BannerAutopromoManager : public engine::Component {
public:
    static inline Json CONFIG_LIST;                                          // null until it has come
    static inline std::map<std::string, DataBannerAutopromo> dictDataBanner; // by position

    // Rebuilds the table for the player's language. Of two banners for one position the first stays.
    static void Initialize();
    // Fills `containerAutopromo`, a box of any size, unless it holds a banner already.
    void CreateBannerAutopromo(const std::string& position, const engine::Ref<ui::Box>& containerAutopromo);
};
