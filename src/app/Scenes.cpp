/*
 * Builds the node tree of each of the game's scenes and registers the builders under their scene
 * names. The disclaimer and the intro stand alone, while the menu, the table and the story scene
 * share one beginning that adds the lasting services, a manager and the common screens. Each of
 * these three then gives its manager the screens, popup builders or match templates that only it
 * needs.
 */
#include "app/Scenes.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/queue/HandleQueue.h"
#include "cardgame/UI_ManagerTable.h"
#include "economy/InitializeRemoteServices.h"
#include "economy/MiniGamesMenu.h"
#include "economy/ads/AdvertiserTracking.h"
#include "economy/ads/HandleAds.h"
#include "economy/ads/HandleConsentManager.h"
#include "economy/ads/HandleVideoReward.h"
#include "economy/analytics/HandleAttribution.h"
#include "economy/daily/PopUpDailyReward.h"
#include "economy/reminders/AndroidLocalNotifications.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "economy/social/FacebookManager.h"
#include "economy/store/BrainCloudServicesStore.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/ChatListMenu.h"
#include "online/friends/FriendsMenu.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "online/match/MultiplayerMenu.h"
#include "online/match/PopOfflineMulti.h"
#include "online/match/PopUpChallengeRandom.h"
#include "online/match/PopWaitingOpponent.h"
#include "screens/home/HomeMenu.h"
#include "screens/home/LoginMenu.h"
#include "shell/CommonScreens.h"
#include "shell/HandleSounds.h"
#include "shell/LoaderDeck.h"
#include "shell/LoaderTextureFromUrl.h"
#include "shell/UI_Manager.h"
#include "shell/UI_ManagerMain.h"
#include "shell/startup/HandleIntro.h"
#include "shell/startup/IntroMenu.h"
#include "shell/startup/PopUpDisclaimer.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "story/GameManagerBriscolaStory.h"
#include "story/UI_ManagerStory.h"
#include "story/chooser/StoryChoiceMenu.h"
#include "story/popups/PopUpRemind.h"

using engine::Node;
using engine::Scenes;

namespace {

// Services survive scene loads. Every game scene asks for them, so that the driver can start in any.
template <class T>
void AddService(Node& root)
{
    // `instance` is static, so a service kept from an earlier scene is found here, and going from
    // the table back to the menu adds no second copy.
    if (T::instance) return;
    // Decided at compile time: a type with a static `Build` that accepts a node is instantiated
    // through it, and another type becomes a lone component on a fresh node. A service that gains
    // such a `Build` switches over without a change here.
    if constexpr (requires { T::Build(root); })
        root.Instantiate(&T::Build, "service");
    else
        root.AddChild("service").Add<T>();
}

// Called from `BeginGameScene` alone, so the disclaimer and the intro do not add these services. A
// new service that the game scenes rely on belongs in this list.
void AddServices(Node& root)
{
    AddService<HandleSounds>(root);
    AddService<LoaderTextureFromUrl>(root);
    AddService<BCConfig>(root);
    AddService<HandleQueue>(root);
    AddService<BrainCloudServices>(root);
    AddService<BrainCloudServicesMulti>(root);
    AddService<LoaderDeck>(root);
    AddService<InitializeRemoteServices>(root);
    AddService<BrainCloudServicesStore>(root);
    AddService<HandleAds>(root);
    AddService<HandleVideoReward>(root);
    AddService<HandleConsentManager>(root);
    AddService<HandleAttribution>(root);
    AddService<FacebookManager>(root);
    AddService<AndroidLocalNotifications>(root);
    AddService<HandleLocalScheduledMessages>(root);
}

// What the three game scenes start with.
template <class Manager>
Manager& BeginGameScene(Node& root)
{
    // Done ahead of the services and the screens, so that they are built with the preparation
    // already made, whichever scene comes first.
    if (!Globals::ASPECT_RATIO_CALCULATED) HandleIntro::PrepareProcess(); // the intro was skipped
    AddServices(root);
    // The concrete manager type is needed here, since it decides which component is created. The
    // common screens are added before the manager is returned, so a scene's own screens always
    // come after them.
    Manager& manager = root.AddChild("UI_Manager").Add<Manager>();
    AddCommonScreens(manager);
    return manager;
}

void BuildDisclaimer(Node& root)
{
    root.Instantiate(&PopUpDisclaimer::Build, "disclaimer");
}

void BuildIntro(Node& root)
{
    HandleIntro& intro = root.AddChild("HandleIntro").Add<HandleIntro>();
    intro.GetNode().Add<AutAdsIOS>();
    // The logo's animator belongs to the presentation, which is a separate tree. The intro is
    // handed a link to it here, so the presentation has to be instantiated within this step.
    intro.animatorLogo = root.Instantiate(&IntroMenu::Build, "presentation").Get<IntroMenu>()->animatorLogo;
}

void BuildMain(Node& root)
{
    // Shows through while one screen fades into the next.
    view::Backdrop(ui::MakeCanvas(root.AddChild("backdrop"), layer::Backdrop));
    UI_ManagerMain& manager = BeginGameScene<UI_ManagerMain>(root);
    manager.AddScreen(manager.homeMenu, manager.GO_HomeMenu);
    manager.AddScreen(manager.loginMenu, manager.GO_LoginMenu);
    manager.AddScreen(manager.multiplayerMenu, manager.GO_MultiplayerMenu);
    manager.AddScreen(manager.miniGamesMenu, manager.GO_MiniGamesMenu);
    // Only the address of the builder is stored. Unlike the `AddScreen` calls around it, this line
    // names no screen field to fill, and no popup is built by it; the same goes for the other
    // `Prefab` fields.
    manager.PrefabPopUpDailyReward = &PopUpDailyReward::Build;
    manager.AddScreen(manager.friendsMenu, manager.GO_FriendsMenu);
    manager.AddScreen(manager.chatListMenu, manager.GO_ChatListMenu);
    manager.AddScreen(manager.storyChoiceMenu, manager.GO_StoryChoiceMenu);
    manager.PrefabPopUpRemindStory = &PopUpRemindStory::Build;
    manager.PrefabPopUpRemindStars = &PopUpRemindStars::Build;
    manager.PrefabPopChallengeRandom = &PopUpChallengeRandom::Build;
}

void BuildTable(Node& root)
{
    UI_ManagerTable& manager = BeginGameScene<UI_ManagerTable>(root);
    manager.AddTableScreens();
    // The game mode is the key and the match class is the template argument, so both modes go
    // through the same `BuildMatch` and differ only in the manager it is given. A further mode
    // needs its own entry here.
    manager.matchTemplates[Velmora::GameMod::Multiplayer] =
        &GameManagerBriscola::BuildMatch<GameManagerBriscolaMulti>;
    manager.matchTemplates[Velmora::GameMod::StoryMode] =
        &GameManagerBriscola::BuildMatch<GameManagerBriscolaStory>;
    manager.PrefabPopWaitingChallenge = &PopWaitingOpponent::Build;
    manager.PrefabPopUpOfflineMulti = &PopOfflineMulti::Build;
}

void BuildStoryMode(Node& root)
{
    view::Backdrop(ui::MakeCanvas(root.AddChild("backdrop"), layer::Backdrop));
    // The scene is begun with the story manager, but the base reference is enough for the one
    // screen added below.
    UI_Manager& manager = BeginGameScene<UI_ManagerStory>(root);
    manager.AddScreen(manager.miniGamesMenu, manager.GO_MiniGamesMenu);
}

} // namespace

void RegisterScenes()
{
    // The builders are local to this file, so this table is what makes them reachable. A builder
    // that is not listed here cannot be loaded by name.
    Scenes::Register(ConstantsApp::DISCLAIMER_SCENE, BuildDisclaimer);
    Scenes::Register(ConstantsApp::INTRO_SCENE, BuildIntro);
    Scenes::Register(ConstantsApp::MAIN_MENU_SCENE, BuildMain);
    Scenes::Register(ConstantsApp::TABLE_SCENE, BuildTable);
    Scenes::Register(ConstantsApp::STORY_MODE_SCENE, BuildStoryMode);
}
