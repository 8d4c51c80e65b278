/*
 * Holds the built-in look of each world, a few text and picture lookups, and the steps that lead
 * to the map or the table. FindWorldLook and EnterWorld ask different sources: the first searches
 * the table below, the second the worlds that the backend described. EnterWorld prepares static
 * state for the next scene, which is why all of it is written before the delayed load.
 */
#include "story/StoryWorlds.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/UserLocalData.h"
#include "state/model/Player.h"
#include "state/model/Story.h"
#include "story/UI_ManagerStory.h"
#include "story/chooser/ThumbWorld.h"
#include "story/map/MapController.h"

#include <algorithm>

using Tessavo::Game::Player;

namespace story {
namespace {

constexpr float enterDelay = 0.3f;

// A world whose id has no row here gets a null look, which callers take to mean that it has no
// map.
constexpr WorldLook worldLooks[]{
    {ConstantsApp::ID_STORY_ITALY, "Audio/storySoundtrack", 0.25f, "italia", nullptr, "Frames/brass"},
    {ConstantsApp::ID_STORY_EUROPE, "Audio/storySoundtrack", 0.25f, "europa", nullptr, "Frames/brass"},
    {ConstantsApp::ID_STORY_XMS, "Audio/soundtrackXms", 0.25f, "xmas", "Background/Xms", "Frames/xms"},
    {ConstantsApp::ID_STORY_HALLOWEEN, "Audio/soundtrackHlw", 0.25f, "halloween", "Background/Hlw",
     "Frames/hlw"},
    {ConstantsApp::ID_STORY_SUMMER, "Audio/soundtrackSum", 0.2f, "estate", "Background/Sum", "Frames/sum"},
    {ConstantsApp::ID_STORY_SPRING, "Audio/soundtrackSpr", 0.2f, "primavera", "Background/Spr", "Frames/spr"},
};

} // namespace

const WorldLook* FindWorldLook(std::string_view idWorld)
{
    // The search compares the id member alone. The result points into a constant array, so it
    // stays valid for the whole run.
    const auto look = std::ranges::find(worldLooks, idWorld, &WorldLook::id);
    return look == std::end(worldLooks) ? nullptr : look;
}

const std::string& CurrentWorldId()
{
    return Player::Instance.WorldID.Value();
}

std::string StarCondition(int losses)
{
    // Zero or fewer allowed losses have a text of their own, without a number to fill in.
    if (losses <= 0) return Tr("TEXT_FOOTER_POP_UP_DETAILS_NO_LOSS");
    return Tr("TEXT_FOOTER_POP_UP_DETAILS", {{"[%val]", losses}});
}

std::string LoadMessage(const std::string& path)
{
    return std::string(engine::Trim(engine::Resources::LoadText(path)));
}

engine::Sprite PortraitOf(const std::string& nameOpponent)
{
    const engine::Sprite portrait = engine::Resources::FindSprite("Minions/" + nameOpponent);
    return portrait ? portrait : engine::LoadSprite("PlayersAvatars/Basic/Male/m_02");
}

void PlaceAvatarAtProgress()
{
    using Rivak::MapController;
    const auto progress = Player::Instance.GetProgress();
    MapController::doMoveAvatar = false;
    MapController::topPassedLevel = progress ? progress->city : 0;
    // Outside Europe, or with progress, the avatar simply stands at the reached city, or at city 0
    // when there is no progress.
    if (progress || CurrentWorldId() != ConstantsApp::ID_STORY_EUROPE) return;

    // The first opening of Europe stores the key, leaves topPassedLevel at 0 and asks for the
    // walk. A later opening that still has no progress finds the key and starts at 1, without a
    // walk.
    if (engine::Settings::Has(UserLocalData::KEY_FIRST_OPEN_EUROPE)) {
        MapController::topPassedLevel = 1;
    } else {
        engine::Settings::SetInt(UserLocalData::KEY_FIRST_OPEN_EUROPE, 1);
        MapController::doMoveAvatar = true;
    }
}

bool EnterWorld(engine::Component& owner, const std::string& idWorld)
{
    const auto* world = Tessavo::Game::Story::Instance.GetWorld(idWorld);
    if (!world) return false;
    ThumbWorld::RecoveryDataTotOpponents(*world);
    // The current world has to change before PlaceAvatarAtProgress, which reads it; otherwise the
    // avatar would be placed by the rules of the world just left.
    Player::Instance.WorldID = Player::Text(idWorld);
    PlaceAvatarAtProgress();
    Globals::CURRENT_GAME_MOD = Velmora::GameMod::StoryMode;
    // Entering by choice must not reopen the pop-up of a city played earlier, perhaps in another
    // world.
    UI_ManagerStory::automaticOpenPopLevel = false;
    owner.After(enterDelay, [] { engine::Scenes::Load(ConstantsApp::STORY_MODE_SCENE); });
    return true;
}

void LoadTable()
{
    Globals::CURRENT_GAME_MOD = Velmora::GameMod::StoryMode;
    engine::Scenes::Load(ConstantsApp::TABLE_SCENE);
}

} // namespace story
