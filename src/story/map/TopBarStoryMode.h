#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Kit.h"
#include "story/StoryPieces.h"

// The bar over the map: the way out, the world's stars, the player's currencies and the wait for a heart.
class TopBarStoryMode : public engine::Component {
public:
    story::Currencies currencies;
    engine::Ref<ui::Label> textStars, labelTimer, timer;
    engine::Ref<ui::Box> GO_Timer;
    engine::Ref<engine::AudioSource> audioSource;

    static void Build(engine::Node& root);

    void UpdateUserData() { currencies.ShowBalances(); }
    void GoToStore();

private:
    void OnStart() override;
};
