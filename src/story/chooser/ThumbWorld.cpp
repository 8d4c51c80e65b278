/*
 * Decides what a world's tile shows and whether it can be pressed. OnStart sets the title, the
 * badge and the lock from the world's description and the player's progress. A press first
 * refreshes the user data and only then enters the world; if either step fails, the same error
 * pop-up appears.
 */
#include "story/chooser/ThumbWorld.h"

#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/model/Player.h"
#include "state/model/Story.h"
#include "story/StoryWorlds.h"
#include "story/UI_ManagerStory.h"
#include "story/UserInfoRefresh.h"

#include <algorithm>
#include <numeric>
#include <vector>

using Tessavo::Parser::General::World;

namespace {

std::string UpperCase(std::string text)
{
    // Only the letters a to z change. The result is part of a text key, so "event" gives "EVENT".
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    return text;
}

} // namespace

void ThumbWorld::RecoveryDataTotOpponents(const World& world)
{
    std::vector<int>& perCity = UI_ManagerStory::LIST_TOTAL_OPPONENT_CITY;
    perCity.clear();
    // A city has one opponent more than its sublevels: 3 give 4, and a negative number counts as 0
    // and gives 1.
    for (const auto& city : world.cities) perCity.push_back(std::max(0, city.sublevels) + 1);
    UI_ManagerStory::TOTAL_OPPONENT_WORLD = std::accumulate(perCity.begin(), perCity.end(), 0);
}

void ThumbWorld::OnStart()
{
    const World* world = Tessavo::Game::Story::Instance.GetWorld(id);
    if (!world) return;
    tetxTitle->SetText(story::LocalName(*world));

    const bool hasBadge = world->type == EVENT || world->type == NEW || world->type == COMING;
    GO_New->SetActive(hasBadge);
    if (hasBadge) textNew->SetText(Tr(UpperCase(world->type)));

    // A world that is still coming is ruled out first, so it never shows a requirement.
    if (world->type != COMING && CheckStatusUnLock(*world))
        SetUnlock();
    else
        StateNotPlaying();
}

bool ThumbWorld::CheckStatusUnLock(const World& world)
{
    if (!world.require) return true;
    // The first required world that isn't completed ends the search, and only that one is named on
    // the tile.
    for (const std::string& required : world.require->world) {
        const auto progress = Tessavo::Game::Player::Instance.GetProgress(required);
        if (progress && progress->completed) continue;
        tetxRequire->SetActive(true);
        tetxRequire->SetText(Tr("REQUIRE_" + UpperCase(required)));
        return false;
    }
    return true;
}

void ThumbWorld::SetUnlock()
{
    GO_Lock->SetActive(false);
    GO_Play->SetActive(true);
    button->interactable = true;
}

void ThumbWorld::PressButton()
{
    // The refresh lives on this tile's node, so pressing again during the wait does nothing.
    UserInfoRefresh::Run(
        GetNode(), [this] { LoadSceneStoryMode(); }, [this] { ErrorStoryMode(); });
}

void ThumbWorld::LoadSceneStoryMode()
{
    // Fresh user data doesn't guarantee a described world, so entering can still fail.
    if (!story::EnterWorld(*this, id)) ErrorStoryMode();
}

void ThumbWorld::ErrorStoryMode()
{
    Util::Get_UI_Manager()->CreatePopUpGeneric(
        {Tr("ATTENTION"), Tr("ERROR_CONNECT_STORY_MODE"), Tr("OK"), nullptr}, "Error");
}
