#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"

#include <string>
#include <string_view>

// What the two pop-ups share that hand over a world's trophy.
class PopUpTrophy : public PopUp {
protected:
    void Fill(ui::Parent content);
    // `kind` begins the trophy's name.
    void Celebrate(std::string_view kind, const std::string& idWorld, float soundDelay);

    engine::Ref<ui::Label> message;

private:
    engine::Ref<ui::Image> imageTrofeo;
    engine::Ref<engine::AudioSource> audioSource;
};

// The last boss of a world has been beaten. Its payload is the world's id.
class PopUpWorldCompleted : public PopUpTrophy {
public:
    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

private:
    void OnStart() override;
};

// Every star of a world has been won.
class PopUpStarsCompleted : public PopUpTrophy {
public:
    static inline std::string idWorld;

    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

private:
    void OnStart() override;
};
