/*
 * Runs a Briscola series against an opponent of the story map, from the table's look and the AI
 * step to the prize and the next scene. SaveGame decides unlockStar, which the handling of the
 * score reply and GetWinPrize read, so it must come before them. FlowEndGame either starts the
 * next game or leaves the table, and static fields of UI_ManagerStory, PopUpStarsCompleted and
 * MapController carry the outcome to the scene that follows.
 */
#include "story/GameManagerBriscolaStory.h"

#include "backend/BCConfig.h"
#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/ai/AIPlayerBriscola.h"
#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/table/CSetLayoutBriscola.h"
#include "cardgame/ui/TableBottomUI.h"
#include "economy/ads/HandleAds.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/Configs.h"
#include "state/model/Player.h"
#include "state/model/Story.h"
#include "story/StoryWorlds.h"
#include "story/UI_ManagerStory.h"
#include "story/UserInfoRefresh.h"
#include "story/map/MapController.h"
#include "story/popups/PopUpTrophy.h"

#include <algorithm>

using Rivak::MapController;
using Tessavo::Game::Player;

namespace {

// Lower bound for the step chosen at the start: a step of 1 from the last results is raised to 2.
constexpr int easiestStep = 2;

bool IsAgainstBoss()
{
    const auto& opponent = Player::Instance.CurrentOpponent;
    return opponent && opponent->isBoss;
}

int StepForLastResults()
{
    return Globals::RecoveryDiffucltIA_Local(Globals::LOCAL_LAST_3_MATCH_RESULT);
}

void OfferInterstitial()
{
    if (HandleAds::instance) HandleAds::instance->CheckShowInterstitialEndGame();
}

void LeaveFor(const char* scene)
{
    OfferInterstitial();
    engine::Scenes::Load(scene);
}

} // namespace

void GameManagerBriscolaStory::OnCreate()
{
    // The city is copied into the member, and an index that finds no city leaves a default one, so
    // later reads need no null check.
    const auto* city = Tessavo::Game::Story::Instance.GetCity(story::CurrentWorldId(), indexCity);
    currentCity = city ? *city : Tessavo::Parser::General::City();
}

void GameManagerBriscolaStory::UpdateBackgroundTable()
{
    const story::WorldLook* look = story::FindWorldLook(story::CurrentWorldId());
    if (look && look->table) backgroundTable->sprite = engine::LoadSprite(look->table);
}

void GameManagerBriscolaStory::RecoveryDifficultIA()
{
    int step = std::max(easiestStep, IsAgainstBoss() ? AIPlayerBriscola::CASE_3 : StepForLastResults());
    // Comes last so that a forced high level overrides both the boss rule and the last results.
    if (AIPlayerBriscola::IsForcedHigh(AIPlayerBriscola::forceHighStory)) step = AIPlayerBriscola::CASE_3;
    AI_LEVEL = Globals::SELECTED_DIFFICULTY = Globals::DifficultyToAILevels(step);
}

void GameManagerBriscolaStory::InitGame()
{
    GameManagerBriscola::InitGame();
    // Checked after the base call, so the label and the layout are set up only while the game
    // isn't yet initialised.
    if (gameInitialized) return;
    uiRoot->tableBottomUI->SetRightTextStory(story::LocalName(currentCity));
    SetUpGame(
        CSetLayoutBriscola::LayoutForScreen("storyBriscola", "storyBriscolaNotch", "ipad_StoryBriscola"));
}

// Series open in turn, and so do the games within one.
void GameManagerBriscolaStory::InitTurn()
{
    if (NUOVA_PARTITA)
        AlternateLead();
    else
        GiveLead(CONSECUTIVE_GAME > 0);
}

void GameManagerBriscolaStory::SaveGame(int won)
{
    GameManagerBriscola::SaveGame(won);
    // The star needs a win in which the foe took no more than starsHands: with a limit of 1, one
    // foe win still earns it and two don't.
    unlockStar = won == 1 && playersWon[ARRAY_POS_FOE] <= currentCity.starsHands;
    Globals::UpdateLast_3_Match_Result(std::to_string(won));
    // Follows the recording of this result, so that the step can take it into account.
    AI_LEVEL = Globals::SELECTED_DIFFICULTY = Globals::DifficultyToAILevels(StepForLastResults());

    const auto& experience = Configs::Instance.expConfig;
    SendScore(JsonStringServices::FormatJsonScore(
        won, "StoryMode", PointsOf(PLAYER), PointsOf(FOE), won ? PointsOf(PLAYER) : 0, User::USER_LEVEL,
        experience ? experience->EXP_STORY_GAME_WON : 0, "", "", story::CurrentWorldId(), unlockStar,
        indexStarsArray, alreadyGamed));
}

void GameManagerBriscolaStory::OnSuccessSaveScore(const Json& reply)
{
    GameManagerBriscolaLocal::OnSuccessSaveScore(reply);
    if (unlockStar) CheckStarsCompleted(reply);
}

void GameManagerBriscolaStory::CheckStarsCompleted(const JsonView& reply)
{
    // A star achievement sets the flag and the world together, and a null or malformed reply
    // clears both. A well-formed reply without the achievement leaves them unchanged.
    const JsonView data = reply["data"];
    const JsonView storyBlock = data["story"];
    if (storyBlock["gotStarAchievements"]) {
        UI_ManagerStory::gotStarsAchiev = true;
        PopUpStarsCompleted::idWorld = story::CurrentWorldId();
    } else if (reply.IsNull() || (data && !data.IsObject()) || (storyBlock && !storyBlock.IsObject())) {
        UI_ManagerStory::gotStarsAchiev = false;
        PopUpStarsCompleted::idWorld.clear();
    }
}

WinPrize GameManagerBriscolaStory::GetWinPrize() const
{
    WinPrize prize = GameManagerBriscola::GetWinPrize(); // a replay pays like a single game, without gems
    prize.gems = 0;
    if (!alreadyGamed) {
        // On a first victory only an animated boss pays the city's main rewards; a boss marked
        // bossNotAnimated pays subRewards, like the other opponents.
        const bool isAnimatedBoss = IsAgainstBoss() && !currentCity.bossNotAnimated;
        const auto& reward = isAnimatedBoss ? currentCity.rewards : currentCity.subRewards;
        prize = {reward.coins, reward.gems, reward.xp};
    }
    using enum WinPrize::Star;
    // A star already held takes precedence, so earning it again shows as EarnedBefore.
    prize.star = MapController::HasStar(indexStarsArray) ? EarnedBefore : unlockStar ? EarnedNow : NotEarned;
    return prize;
}

void GameManagerBriscolaStory::FlowEndGame(bool isFinished, bool hasPlayerWin)
{
    GameManagerBriscola::FlowEndGame(isFinished, hasPlayerWin);
    // Kept in a member because LoadSceneStoryMode may read it later, from the callback of the
    // refresh.
    hasBeatenBoss = hasPlayerWin && IsAgainstBoss();
    if (isFinished) return hasPlayerWin ? FlowWinGame() : ExitFromTableStory();
    OfferInterstitial();
    RestartGame();
    InitGame();
}

void GameManagerBriscolaStory::ExitFromTableStory()
{
    // Without the backend there is nothing to refresh from, so the main menu opens instead of the
    // map.
    if (!BCConfig::Available()) return LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
    UserInfoRefresh::Run(
        GetNode(), [this] { LoadSceneStoryMode(); }, [this] { ErrorStoryMode(); });
}

void GameManagerBriscolaStory::LoadSceneStoryMode()
{
    const bool isNewVictory = hasBeatenBoss && !alreadyGamed;
    UI_ManagerStory::automaticOpenPopLevel = !isNewVictory;
    story::PlaceAvatarAtProgress();
    // The marker starts from the city just won, unless that was the last one or its score has not arrived.
    if (isNewVictory && MapController::topPassedLevel > indexCity) {
        // Steps back one city so that the marker has a move to make: with city 3 just won and
        // topPassedLevel at 4, it starts from 3. PlaceAvatarAtProgress must run first, or it could
        // undo this.
        --MapController::topPassedLevel;
        MapController::doMoveAvatar = true;
    }
    LeaveFor(ConstantsApp::STORY_MODE_SCENE);
}

void GameManagerBriscolaStory::ErrorStoryMode()
{
    // Both flags are static and outlive this scene, so they are cleared to keep a later visit to
    // the map from acting on them.
    UI_ManagerStory::automaticOpenPopLevel = MapController::doMoveAvatar = false;
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}
