#pragma once

#include "engine/ui/Carousel.h"
#include "engine/ui/Kit.h"
#include "shell/UI_Manager.h"
#include "shell/menu/Menu.h"
#include "state/model/TypedRecords.h"
#include "story/StoryPieces.h"

#include <cstdint>
#include <vector>

// The screen on which a world is chosen: a carousel with a tile for each active one, rebuilt at each showing.
class StoryChoiceMenu : public Menu {
public:
    static inline std::int64_t LAST_ENABLE_TIMESTAMP = 0; // seconds since 1970

    engine::Ref<ui::Carousel> scrollSnap;
    engine::Ref<ui::Box> containerAutopromo;
    story::Currencies currencies;

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override;
    void UpdateUserData() { currencies.ShowBalances(); }
    void Populate(const std::vector<Tessavo::Parser::General::World>& worlds);
    void RemoveAllThumb() { scrollSnap->GetNode().DestroyChildren(); }
    void PressBtShop() { LeaveFor(uiManager->GO_StoreMenu); }
    void PresBtMiniGames() { LeaveFor(uiManager->GO_MiniGamesMenu); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChanegApplicationFocus(bool focus);
    void LeaveFor(const engine::Ref<engine::Node>& screenHolder);
};
