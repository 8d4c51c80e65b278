/*
 * Opens the pop-ups of the map scene. Each method passes InstantiateMenu a Build function, an id
 * and, where the pop-up needs one, a payload. Methods that get only a world and a level look the
 * city up in Story first and open nothing if it isn't there. The level doubles as the index of the
 * city's button on the map, so the two numberings have to agree.
 */
#include "story/UI_ManagerStory.h"

#include "state/ConstantsApp.h"
#include "state/model/Player.h"
#include "state/model/Story.h"
#include "state/payloads/StoryPayloads.h"
#include "story/GameManagerBriscolaStory.h"
#include "story/StoryWorlds.h"
#include "story/level/PopUpChallengeBoss.h"
#include "story/level/PopUpLevelDetails.h"
#include "story/level/PopUpNoHearts.h"
#include "story/map/LevelButton.h"
#include "story/map/MapController.h"
#include "story/popups/PopUpLevelDefeated.h"
#include "story/popups/TutorialStory.h"

#include <algorithm>
#include <array>

using Rivak::MapController;
using Tessavo::Game::Story;

namespace {

constexpr const char* idPopUpLevel = "PopUpLevel";

// In the Christmas and Halloween worlds only the listed levels qualify: for Halloween 14 does and
// 15 doesn't. In the other worlds every level does, provided that the world has a look.
bool HasDefeatedScene(const std::string& idWorld, int level)
{
    constexpr int christmasLevel = 34;
    constexpr std::array halloweenLevels{5, 14, 24};
    if (idWorld == ConstantsApp::ID_STORY_XMS) return level == christmasLevel;
    if (idWorld == ConstantsApp::ID_STORY_HALLOWEEN) return std::ranges::count(halloweenLevels, level) > 0;
    return story::FindWorldLook(idWorld) != nullptr;
}

} // namespace

void UI_ManagerStory::OpenPopUpLevel(const std::string& idWorld, int numberLevel)
{
    const auto* city = Story::Instance.GetCity(idWorld, numberLevel);
    // The map is null for a world without a look, and the level must be a valid index for the
    // button used below. The last test keeps a second copy from opening over one that is already
    // there.
    if (!city || !mapController || numberLevel >= int(mapController->mapLevelButtons.size()) ||
        GetMenu(idPopUpLevel))
        return;
    // The pop-up also receives the star list of the city's own map button, beside the city and the
    // player's progress in that world.
    InstantiateMenu(&PopUpLevelDetails::Build, idPopUpLevel,
                    DataPopUpLevelDetails{*city, Tessavo::Game::Player::Instance.GetProgress(idWorld),
                                          idWorld, numberLevel,
                                          mapController->mapLevelButtons[numberLevel]->listStars});
}

void UI_ManagerStory::DeferredOpenPopUpLevel()
{
    // indexCity is static and so survives the change of scene, while the world is the one this
    // scene was created with.
    OpenPopUpLevel(idWorld, GameManagerBriscolaStory::indexCity);
}

void UI_ManagerStory::OpenPopUpLevelFromBottomBar()
{
    // The bottom bar names no city, so the one where the map places the player is opened.
    OpenPopUpLevel(idWorld, MapController::topPassedLevel);
}

void UI_ManagerStory::OpenPopUpLevelDefeated(const std::string& idWorld, int numberLevel)
{
    const auto* city = Story::Instance.GetCity(idWorld, numberLevel);
    if (!city || !HasDefeatedScene(idWorld, numberLevel)) return;
    InstantiateMenu(&PopUpLevelDefeated::Build, "PopUpLevelDefeated",
                    DataPopUpLevelDefeated{*city, idWorld, numberLevel});
}

void UI_ManagerStory::OpenPopUpChallengeBoss(const std::string& idWorld,
                                             const Tessavo::Parser::General::City& city, int numberLevel)
{
    // The caller already holds the city, so there is no lookup that could fail here.
    InstantiateMenu(&PopUpChallengeBoss::Build, "PopUpChallengeBoss",
                    DataPopUpChallengeBoss{city, idWorld, numberLevel});
}

void UI_ManagerStory::CreatePopUpNoHearts(std::string idPopUp, int numberLevel)
{
    InstantiateMenu(&PopUpNoHearts::Build, std::move(idPopUp), numberLevel);
}

void UI_ManagerStory::CreatePopUpCompletedWorld(std::string idPopUp)
{
    // The argument is the pop-up's id, while the payload is the scene's own world.
    // DeferredPopUpComplete happens to pass the world's id for both.
    InstantiateMenu(&PopUpWorldCompleted::Build, std::move(idPopUp), idWorld);
}

void UI_ManagerStory::CreatePopUpCompleteWorld(std::string idPopUp)
{
    InstantiateMenu(&PopUpStarsCompleted::Build, std::move(idPopUp));
}

void UI_ManagerStory::CreateTutorial()
{
    InstantiateMenu(&TutorialStory::Build, "popTutorial", idWorld);
}
