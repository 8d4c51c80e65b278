/*
 * Runs a world's map from the opening zoom to the marker's walk. OnStart delays Initialize, which
 * collects the cities, sets their state and starts the zoom; soon after, InitializeDataMarkerPath
 * ties each city to a handle of the road and to its stars. The end of the zoom either starts the
 * walk or frees the marker's button. The static fields carry the story's progress and must be set
 * before the scene starts. While isZooming or isMoving holds, presses on cities are ignored.
 */
#include "story/map/MapController.h"

#include "engine/core/Geometry.h"
#include "engine/storage/Settings.h"
#include "shell/HandleSounds.h"
#include "state/ConstantsApp.h"
#include "story/StoryWorlds.h"
#include "story/UI_ManagerStory.h"
#include "story/curve/SceneCurve.h"
#include "story/map/LevelButton.h"
#include "story/map/MapMaker.h"
#include "story/map/PressButtonAvatar.h"
#include "story/map/RotateAvatar.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using engine::Vec2;
using engine::Vec3;

namespace Rivak {
namespace {

constexpr float setUpDelay = 0.2f;
constexpr float walkTime = 3, walkDelay = 0.5f, walkSoundDelay = 0.8f;
constexpr float unzoomedHalloweenRatio = 0.52f;

bool MarksCity(Vec3 handle)
{
    // Handles carry a flag in z: about 1 marks a city, other values only shape the road. The
    // tolerance absorbs rounding.
    constexpr float tolerance = 1e-6f;
    return std::abs(1 - handle.z) < tolerance;
}

// The scroll position that shows a point, which is given as fractions of the map from its bottom left.
Vec2 ScrollTarget(Vec2 point)
{
    // Pushes the target away from the middle, so cities near a side bring the view to the edge:
    // 0.5 stays, 0.9 becomes 1, and 0.1 becomes 0.
    const float x = point.x + 0.25f * (point.x - 0.5f);
    // The upper half is stretched, so that 0.75 already gives 1. The lower half is only moved
    // down, and by more on a narrower screen: at a ratio of 0.5, a point at 0.4 gives 0.3.
    const float y =
        point.y > 0.5f ? 2 * point.y - 0.5f : point.y - 0.2f * (1 - ConstantsApp::RATIO_SCREEN_PORTRAIT);
    return {x, y};
}

} // namespace

bool MapController::HasStar(int indexOpponent)
{
    // An index beyond the list counts as no star, which lets starsMap be shorter than the world's
    // number of opponents.
    return indexOpponent >= 0 && indexOpponent < int(starsMap.size()) && starsMap[indexOpponent] == 1;
}

void MapController::OnCreate()
{
    if (Instance)
        GetNode().Destroy();
    else
        Instance = this;
    content = GetNode().Get<ui::Box>();
    sRect = GetNode().GetInParents<ui::ScrollView>();
    // From this ratio up, the Halloween map starts at full scale. The zoom still runs, from 1 to
    // 1, and its callback still moves the scene on.
    if (story::CurrentWorldId() == ConstantsApp::ID_STORY_HALLOWEEN &&
        ConstantsApp::RATIO_SCREEN_PORTRAIT >= unzoomedHalloweenRatio)
        zoom = 1;
    GetNode().SetLocalScale(zoom);
}

void MapController::OnStart()
{
    if (sRect) sRect->SetNormalizedPosition(ui::anchor::Center);
    Invoke(&MapController::Initialize, setUpDelay);
}

bool MapController::CollectButtons()
{
    if (!mapMaker) mapMaker = GetNode().Get<MapMaker>();
    // The order of the tests matters: biomes is read only once mapMaker is known to exist.
    const char* fault = !mapMaker                  ? "No <MapMaker> component. Add <MapMaker.>"
                        : mapMaker->biomes.empty() ? "No Maps. Add Biomes to MapMaker."
                        : !content                 ? "The MapMaker needs a box on its node."
                                                   : nullptr;
    if (fault) {
        spdlog::error(fault);
        return false;
    }
    // Works on a copy, because Road takes the front section of the maker's own list. On a vertical
    // map the last section comes first, so sections A, B, C number their cities from C on.
    auto sections = mapMaker->biomes;
    if (mapMaker->mapType == MapType::Vertical) std::ranges::reverse(sections);
    for (const auto& section : sections)
        if (section) std::ranges::copy(section->levelButtons, std::back_inserter(mapLevelButtons));
    return !mapLevelButtons.empty();
}

void MapController::Initialize()
{
    if (!CollectButtons()) return;
    const int count = int(mapLevelButtons.size());
    // CollectButtons has made sure of at least one city, so the bounds are valid. With 10 cities,
    // a stored 12 becomes 9.
    topPassedLevel = std::clamp(topPassedLevel, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        LevelButton& city = *mapLevelButtons[i];
        city.button->OnClick.Add(&city, &LevelButton::OnPressed);
        // With topPassedLevel at 2, cities 0 and 1 are passed, 2 is current and the rest are
        // locked. The current one registers itself as activeButton, which the lines below need.
        SetButtonActive(i + 1, i == topPassedLevel, i < topPassedLevel);
        if (city.numberText) city.numberText->SetText(std::to_string(i + 1));
    }

    Avatar->SetActive(true);
    Avatar->GetNode().SetPosition(activeButton->GetNode().Position());
    buttonAvatar = Avatar->GetNode().Get<PressButtonAvatar>();
    // Stays off until the zoom, and a walk if there is one, has ended.
    buttonAvatar->button->interactable = false;
    PressButtonAvatar::OnPress.Add(this, &MapController::OnPressAvatarButton);

    isZooming = true;
    StartRoutine(ZoomInMap(DURATION_START_ANIM, 0, EaseAnim::EaseInExpo,
                           engine::Bind(this, &MapController::CallbackCompleteZoom)));
    if (scrollToActiveButton)
        StartRoutine(CentreOnAvatar(activeButton, DURATION_START_ANIM, 0, EaseAnim::EaseInExpo));
    // Must be done before the zoom ends, since the walk reads indexOnCurve; 0.2 seconds against
    // 2.2 leaves time for it.
    Invoke(&MapController::InitializeDataMarkerPath, setUpDelay);
}

void MapController::SetButtonActive(int sceneNumber, bool active, bool isPassed)
{
    // The rating is kept under the city's number from 1, such as "3_stars_" for the third city.
    const int rating = engine::Settings::GetInt(std::to_string(sceneNumber) + "_stars_");
    mapLevelButtons.at(sceneNumber - 1)->SetActive(active, rating, isPassed);
}

void MapController::SetControlActivity(bool activity)
{
    // Interactable remembers each city's own state, so switching control back on doesn't open
    // locked cities.
    for (const auto& city : mapLevelButtons) city->button->interactable = activity && city->Interactable;
}

SceneCurve& MapController::Road() const
{
    return *mapMaker->biomes.front()->sceneCurve;
}

void MapController::InitializeDataMarkerPath()
{
    const std::vector<int>& opponents = UI_ManagerStory::LIST_TOTAL_OPPONENT_CITY;
    int level = 0, indexOpponent = 0;
    // Goes through the road and the cities in step: the next marked handle belongs to the next
    // city. If handles 0, 3 and 7 are marked, cities 0, 1 and 2 get these indices.
    for (int handle = 0; handle < Road().HandlesCount() && level < int(mapLevelButtons.size()); ++handle) {
        if (!MarksCity(Road().GetHandlePosition(handle))) continue;
        LevelButton& city = *mapLevelButtons[level];
        city.indexOnCurve = handle;
        city.numberLevel = level;
        // The stars of all cities lie in one row. With 4 and 5 opponents, city 0 takes entries 0
        // to 3 and city 1 takes 4 to 8. A city without a count gets an empty list.
        city.listStars.resize(level < int(opponents.size()) ? opponents[level] : 0);
        for (int& star : city.listStars) star = HasStar(indexOpponent++);

        // Passed cities show their own stars. The city under the marker leaves them to the marker,
        // unless the marker is about to walk off and uncover it.
        if (level < topPassedLevel + int(doMoveAvatar))
            city.ShowStars();
        else if (level == topPassedLevel && !doMoveAvatar)
            Avatar->ShowStars(city.GetTotStars());
        ++level;
    }
}

engine::Routine MapController::ZoomInMap(float time, float delay, EaseAnim easeAnim, Action completeCallBack)
{
    co_await engine::Wait(delay);
    const std::function<void(float)> step =
        engine::Bind(this, [this](float scale) { GetNode().SetLocalScale(scale); });
    SimpleTween::Value(GetNode(), zoom, 1, time)
        .SetEase(easeAnim)
        .SetOnUpdate(step)
        .AddCompleteCallBack(completeCallBack);
}

engine::Routine MapController::CentreOnAvatar(engine::Ref<LevelButton> city, float time, float delay,
                                              EaseAnim easeAnim)
{
    co_await engine::Wait(delay);
    // Unapplying the map's pose takes out its present scale and scroll, so the target comes out
    // the same in the middle of the zoom.
    const Vec2 onMap = GetNode().WorldPose().Unapply(city->GetNode().Position());
    const Vec2 target = ScrollTarget(onMap / content->Size() + 0.5f);
    const std::function<void(Vec3)> step =
        engine::Bind(this, [this](Vec3 position) { sRect->SetNormalizedPosition(position); });
    SimpleTween::Value(GetNode(), Vec3(sRect->NormalizedPosition(), 0), Vec3(target, 0), time)
        .SetEase(easeAnim)
        .SetOnUpdate(step);
}

void MapController::CallbackCompleteZoom()
{
    isZooming = false;
    // Clears the request as it reads it; the flag is static and would otherwise repeat the walk
    // the next time the map opens.
    if (std::exchange(doMoveAvatar, false))
        MoveAvatar(topPassedLevel, topPassedLevel + 1,
                   engine::Bind(this, &MapController::CallbackMoveAvatar));
    else
        buttonAvatar->button->interactable = true;
}

void MapController::MoveAvatar(int levelStart, int levelEnd, Action completeCallBack)
{
    if (levelEnd >= int(mapLevelButtons.size())) return;
    isMoving = true;
    // Both ends lie one past their city's handle, except at the start of the road. From handle 3
    // to 7 the walk gets 4 and 8; from city 0 at handle 0 to handle 3 it gets 0 and 4.
    const int indexStart = mapLevelButtons.at(levelStart)->indexOnCurve + (levelStart != 0);
    const int indexEnd = mapLevelButtons.at(levelEnd)->indexOnCurve + 1;
    // Scrolls with the same time, delay and easing as the walk, so the view keeps pace with the
    // marker.
    StartRoutine(CentreOnAvatar(mapLevelButtons[levelEnd], walkTime, walkDelay, EaseAnim::EaseInOutCubic));
    Road().MoveAlongPath(Avatar->GetNode(), Road().GetNode(), indexStart, indexEnd, walkTime, walkDelay,
                         EaseAnim::EaseInOutCubic, std::move(completeCallBack));
    HandleSounds::instance->PlaySoundPreload(HandleSounds::AUDIOEFFECTS::NEXT_LEVEL_STORY, audioSource,
                                             walkSoundDelay);
}

void MapController::CallbackMoveAvatar()
{
    OnEndMoveAvatar.Raise();
    isMoving = false;
    buttonAvatar->button->interactable = true;
    SetButtonActive(topPassedLevel + 1, true, true);
    Avatar->ShowStars(activeButton->GetTotStars());
}

void MapController::OnPressedLevelButton(int numberLevel)
{
    const auto manager = UI_ManagerStory::instance;
    if (isMoving || isZooming || !manager) return;
    const std::string& idWorld = story::CurrentWorldId();
    // In Europe, city 0 opens as defeated once the player has moved past it; while it is still the
    // current city, it opens like the others.
    if (idWorld == ConstantsApp::ID_STORY_EUROPE && numberLevel == 0 && topPassedLevel != 0)
        manager->OpenPopUpLevelDefeated(idWorld, numberLevel);
    else
        manager->OpenPopUpLevel(idWorld, numberLevel);
}

} // namespace Rivak
