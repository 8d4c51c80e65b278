/*
 * Runs the map scene from arrival to departure. OnCreate subscribes to events and builds the map
 * and the bars; OnStart then starts the music and schedules the pop-ups that are due, which depend
 * on whether the world is completed. What is due comes from static flags, which outlive a change
 * of scene, and from keys kept in Settings. The heart countdown is a loop: HandleTimerStory starts
 * the ticks, UpdateCountdownHeart ends them and requests fresh user data, and the reply leads back
 * to HandleTimerStory.
 */
#include "story/UI_ManagerStory.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/ads/HandleAds.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "screens/options/OptionsMenu.h"
#include "screens/profile/ProfileMenu.h"
#include "shell/HandleSounds.h"
#include "shell/Util.h"
#include "shell/menu/Menu.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"
#include "state/model/Player.h"
#include "story/GameManagerBriscolaStory.h"
#include "story/StoryWorlds.h"
#include "story/map/BottomBarStoryMode.h"
#include "story/map/MapController.h"
#include "story/map/TopBarStoryMode.h"

#include <fmt/format.h>

#include <utility>

using engine::Scenes;
using engine::Settings;
using Tessavo::Game::Player;

namespace {

constexpr float soundtrackDelay = 0.5f;
constexpr float tournamentDelay = 0.2f;
constexpr float focusCheckDelay = 0.5f;
constexpr float completedDelay = 1, starsDelay = 1.1f, replayDelay = 1.2f, tutorialDelay = 2.3f;
constexpr float firstTickDelay = 0.1f;
constexpr float heartVolume = 0.4f;

// True only the first time that it is asked on this installation.
bool IsFirstTime(const char* keyOfWhat, const std::string& idWorld)
{
    // Each world has its own key, and asking is what stores it. Ask only when the thing will
    // really be shown, or its single showing is used up.
    const std::string key = fmt::format("{}_{}", keyOfWhat, idWorld);
    if (Settings::Has(key)) return false;
    Settings::SetInt(key, 1);
    return true;
}

bool HasTutorial(const std::string& idWorld)
{
    // Italy's tutorial had a key without a world while it was the only one.
    if (idWorld == ConstantsApp::ID_STORY_ITALY)
        return !Settings::Has(UserLocalData::KEY_VIEWED_TUTORIAL_STORY);
    // Any other world has a tutorial if it has a look here, Europe excepted.
    return story::FindWorldLook(idWorld) && idWorld != ConstantsApp::ID_STORY_EUROPE;
}

} // namespace

void UI_ManagerStory::OnCreate()
{
    instance = this;
    CreateReferences();
    BCConfig::OnChanegApplicationFocus.Add(this, &UI_ManagerStory::OnChangeApplicationFocus);
    OptionsMenu::OnChangeSounds.Add(this, &UI_ManagerStory::OnChangeSounds);

    // The world's id and its stars are set before the map is built, since Build receives the id
    // and starsMap is shared static state.
    idWorld = story::CurrentWorldId();
    Rivak::MapController::starsMap = User::GetStarsList(idWorld);
    audioSource = GetNode().Add<engine::AudioSource>();
    audioSource->loop = true;
    // For a world without a look mapController stays null, and OpenPopUpLevel checks for that.
    if (story::FindWorldLook(idWorld)) {
        const auto map = [this](engine::Node& root) { Rivak::MapController::Build(root, idWorld); };
        mapController = Scenes::Instantiate(map, "map").GetInChildren<Rivak::MapController>(true);
    }
    topBar = Scenes::Instantiate(&TopBarStoryMode::Build, "topBar").Get<TopBarStoryMode>();
    Scenes::Instantiate(&BottomBarStoryMode::Build, "bottomBar");
    // The first check is a direct call with an empty argument, which the method ignores. It has to
    // follow the creation of topBar, whose timer it shows or hides.
    HandleTimerStory({});
}

void UI_ManagerStory::OnStart()
{
    OnChangeSounds();
    if (Globals::TORNEO_EXPIRED) StartFlowTorneo(tournamentDelay);
    HandleAds::SHOW_BANNER = false;
    const auto progress = Player::Instance.GetProgress(idWorld);
    if (progress && progress->completed)
        GreetInCompletedWorld();
    else
        GreetInOpenWorld();
}

void UI_ManagerStory::GreetInCompletedWorld()
{
    // This pop-up can be due together with one of the two below. Its delay of 1 second is shorter
    // than their 1.1 and 1.2, so it is created first.
    if (IsFirstTime(UserLocalData::KEY_VIEWED_COMPLETED_STORY, idWorld))
        Invoke(&UI_ManagerStory::DeferredPopUpComplete, completedDelay);
    // The exchange reads the flag and clears it, so the next arrival doesn't greet again. At most
    // one of these two pop-ups is scheduled, and the one for the stars takes precedence.
    if (std::exchange(gotStarsAchiev, false))
        Invoke(&UI_ManagerStory::DeferredPopUpStarsCompleted, starsDelay);
    else if (std::exchange(automaticOpenPopLevel, false))
        Invoke(&UI_ManagerStory::DeferredOpenPopUpLevel, replayDelay);
}

void UI_ManagerStory::GreetInOpenWorld()
{
    // Against an opponent beaten before, the city reopens after 1.2 seconds; otherwise the wait is
    // the map's DURATION_START_ANIM.
    if (std::exchange(automaticOpenPopLevel, false))
        Invoke(&UI_ManagerStory::DeferredOpenPopUpLevel, GameManagerBriscolaStory::alreadyGamed
                                                             ? replayDelay
                                                             : Rivak::MapController::DURATION_START_ANIM);
    // The order of the tests matters: IsFirstTime stores its key when asked, so it must not run
    // for a world without a tutorial.
    if (HasTutorial(idWorld) && IsFirstTime(UserLocalData::KEY_VIEWED_TUTORIAL_STORY, idWorld))
        Invoke(&UI_ManagerStory::CreateTutorial, tutorialDelay);
}

void UI_ManagerStory::OnChangeSounds()
{
    const story::WorldLook* look = story::FindWorldLook(idWorld);
    // A world without a look has no soundtrack and is treated like sounds switched off.
    if (!Globals::SOUNDS_ON || !look) return audioSource->Stop();
    HandleSounds::instance->PlaySoundFromResources(look->soundtrack, audioSource, soundtrackDelay,
                                                   look->volume);
}

void UI_ManagerStory::SuccesAuthentication(const std::string& responseData, bool)
{
    // The base class gets false whatever the caller passed as firstAttempt.
    UI_Manager::SuccesAuthentication(responseData, false);
    RemoveListenerAuthPhase();
    ClosePopUpLoading();
    profileMenu->UpdateUserData();
}

void UI_ManagerStory::FailAuthentication(int statusCode, int reasonCode, const std::string& statusMessage,
                                         bool)
{
    UI_Manager::FailAuthentication(statusCode, reasonCode, statusMessage, false);
    ClosePopUpLoading();
}

void UI_ManagerStory::OnChangeApplicationFocus(bool focus)
{
    // Only a return to the application counts. The conditions are read half a second later, so
    // they reflect the state at that moment and not at the change of focus.
    if (focus) Invoke(&UI_ManagerStory::CheckChangeAppicationFocus, focusCheckDelay);
}

// The hearts and their countdown are stale after an absence.
void UI_ManagerStory::CheckChangeAppicationFocus()
{
    if (enableExitForFocus && !HandleAds::isOpenInterstitial) BackToMainMenu();
}

void UI_ManagerStory::BackToMainMenu()
{
    ENABLE_BACK_DEVICE = true;
    Scenes::Load(ConstantsApp::MAIN_MENU_SCENE);
}

void UI_ManagerStory::OpenStore()
{
    if (const Ref<Menu> store = ScreenOf(GO_StoreMenu)) handleTransitions->Open(*store);
}

void UI_ManagerStory::HandleTimerStory(const std::string&)
{
    // GetUserInfo adds this listener for one reply, and removing it here keeps later user data
    // events from starting the countdown again.
    BrainCloudServices::OnSuccessUserInfo.Remove(this, &UI_ManagerStory::HandleTimerStory);
    const bool isWaiting = ShowTimerHeart();
    topBar->GO_Timer->SetActive(isWaiting);
    // The first tick comes after 0.1 seconds so that the label fills almost at once; the others
    // follow a second apart.
    if (isWaiting) InvokeRepeating(&UI_ManagerStory::UpdateCountdownHeart, firstTickDelay, 1);
}

bool UI_ManagerStory::ShowTimerHeart()
{
    if (User::LAST_SERVER_TIME >= User::HEARTS_START_TIME) return false;
    // Both times are in milliseconds and the fraction is dropped: a difference of 90500 gives 90
    // seconds. When the start time is reached or past, the method has already returned false and
    // timeWaiting is unchanged.
    timeWaiting = int(float(User::HEARTS_START_TIME - User::LAST_SERVER_TIME) * 0.001f);
    return true;
}

void UI_ManagerStory::UpdateCountdownHeart()
{
    // The value is lowered before it is shown. From 2, the ticks show 1 and 0, and the third one
    // falls through to the end of the countdown.
    if (timeWaiting > 0) return topBar->timer->SetText(Util::FormatTimeGame(--timeWaiting));
    // The ticks stop before new data is requested, because the reply may start a fresh series for
    // the next heart.
    CancelInvoke(&UI_ManagerStory::UpdateCountdownHeart);
    topBar->GO_Timer->SetActive(false);
    HandleSounds::instance->PlaySoundFromResources("Audio/collectablePU", topBar->audioSource, 0,
                                                   heartVolume);
    GetUserInfo();
}

void UI_ManagerStory::GetUserInfo()
{
    // The listener is in place before the request goes out, so the reply can't be missed.
    BrainCloudServices::OnSuccessUserInfo.Add(this, &UI_ManagerStory::HandleTimerStory);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}
