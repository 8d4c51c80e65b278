/*
 * Fills the world chooser whenever it is shown and empties it when it is hidden. OnEnable
 * subscribes to events, shows the balances, notes the time and builds the tiles; OnDisable undoes
 * the subscriptions and destroys the tiles, so the two have to stay in step. The noted time later
 * decides whether a change of focus sends the player back.
 */
#include "story/chooser/StoryChoiceMenu.h"

#include "backend/BCConfig.h"
#include "economy/promo/BannerAutopromo.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "engine/scene/Node.h"
#include "shell/Util.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/model/Story.h"
#include "story/StoryWorlds.h"
#include "story/chooser/ThumbWorld.h"

namespace {

constexpr float wideScreenSlope = 0.8f;

} // namespace

void StoryChoiceMenu::CorrectionCanvasScaler()
{
    MatchWideScreen(wideScreenSlope);
}

void StoryChoiceMenu::OnEnable()
{
    User::OnUpdateDataUser.Add(this, &StoryChoiceMenu::UpdateUserData);
    // The event reports only later changes, so the present balances are shown by hand.
    UpdateUserData();
    if (uiManager->bannerManager)
        uiManager->bannerManager->CreateBannerAutopromo(BannerAutopromo::STORY_POSITION, containerAutopromo);
    BCConfig::OnChanegApplicationFocus.Add(this, &StoryChoiceMenu::OnChanegApplicationFocus);
    LAST_ENABLE_TIMESTAMP = Util::ConvertToEpochDate(Util::Now());
    Populate(Tessavo::Game::Story::Instance.Worlds);
    if (const auto reminders = HandleLocalScheduledMessages::instance)
        reminders->CheckScheduledLocalMessage(HandleLocalScheduledMessages::REMIND_PERMISSION_NOTIFICATIONS);
}

void StoryChoiceMenu::OnDisable()
{
    // Populate appends to the carousel, so tiles left here would appear twice at the next showing.
    RemoveAllThumb();
    BCConfig::OnChanegApplicationFocus.RemoveAll(this);
    User::OnUpdateDataUser.RemoveAll(this);
}

void StoryChoiceMenu::Populate(const std::vector<Tessavo::Parser::General::World>& worlds)
{
    for (const auto& world : worlds) {
        // A world needs both the backend's consent and a look in the game; otherwise it gets no
        // tile.
        if (!world.isActive || !story::FindWorldLook(world.id)) continue;
        // The count is taken before the tile is added, so it equals the index the tile will get:
        // with two tiles present, the current world becomes panel 2.
        if (world.id == story::CurrentWorldId()) scrollSnap->startingPanel = scrollSnap->PanelCount();
        ui::Instantiate(scrollSnap, "tile", [&](ui::Parent panel) { ThumbWorld::Build(panel, world.id); });
    }
    // The jump waits until the loop is over, when the target panel exists.
    scrollSnap->JumpToPanel(scrollSnap->startingPanel);
}

// What the screen shows may be stale by now, and home refreshes it on the way back in.
void StoryChoiceMenu::OnChanegApplicationFocus(bool)
{
    // The argument is ignored, so losing focus is checked as well as gaining it. Both sides are in
    // seconds, and the limit itself is still allowed.
    if (Util::ConvertToEpochDate(Util::Now()) - LAST_ENABLE_TIMESTAMP > ConstantsApp::MAX_TIME_FOR_USER_INFO)
        navigationBar->PressBtBackFromChoiceStoryMenu();
}

void StoryChoiceMenu::LeaveFor(const engine::Ref<engine::Node>& screenHolder)
{
    const engine::Ref<Menu> screen = UI_Manager::ScreenOf(screenHolder);
    // A press during a transition is dropped, as is one for a screen that doesn't exist.
    if (IsTransitioning() || !screen) return;
    screen->SetShowDirect(this);
    SwapTo(*screen);
}
