#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Kit.h"
#include "story/kit/EaseAnim.h"
#include "story/kit/SimpleTween.h"

#include <string>
#include <vector>

class PressButtonAvatar;

namespace Rivak {

class LevelButton;
class MapMaker;
class RotateAvatar;
class SceneCurve;

// The map of a world: it zooms in on the current city, walks the marker to the next one, and reports presses
// to the scene's manager. It knows no rule of the story; whoever loads the scene sets the statics first.
class MapController : public engine::Component {
public:
    static constexpr float DURATION_START_ANIM = 2.2f;

    static inline engine::Ref<MapController> Instance;
    static inline int topPassedLevel = 0;    // the city that the marker stands on
    static inline bool doMoveAvatar = false; // it walks on to the next one after the opening zoom
    static inline std::vector<int> starsMap; // 0 or 1 for each opponent of the world; may be short
    static inline engine::Event<> OnEndMoveAvatar;

    engine::Ref<RotateAvatar> Avatar;
    engine::Ref<MapMaker> mapMaker;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<LevelButton>> mapLevelButtons;
    engine::Ref<LevelButton> activeButton;
    float zoom = 1; // the scale before the opening zoom
    bool scrollToActiveButton = true;
    bool isZooming = false, isMoving = false;

    // The template of a world's map.
    static void Build(engine::Node& root, const std::string& idWorld);
    static bool HasStar(int indexOpponent);

    // `sceneNumber` counts from 1.
    void SetButtonActive(int sceneNumber, bool active, bool isPassed);
    void SetControlActivity(bool activity);
    void MoveAvatar(int levelStart, int levelEnd, Action completeCallBack);
    void OnPressedLevelButton(int numberLevel);

private:
    void OnCreate() override;
    void OnStart() override;
    void Initialize();
    bool CollectButtons();
    void InitializeDataMarkerPath();
    SceneCurve& Road() const;
    engine::Routine ZoomInMap(float time, float delay, EaseAnim easeAnim, Action completeCallBack);
    engine::Routine CentreOnAvatar(engine::Ref<LevelButton> city, float time, float delay, EaseAnim easeAnim);
    void CallbackCompleteZoom();
    void CallbackMoveAvatar();
    void OnPressAvatarButton() { OnPressedLevelButton(topPassedLevel); }

    engine::Ref<PressButtonAvatar> buttonAvatar;
    engine::Ref<ui::ScrollView> sRect;
    engine::Ref<ui::Box> content;
};

} // namespace Rivak
