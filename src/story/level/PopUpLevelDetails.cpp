/*
 * Fills a city's list of opponents, tracks which one is chosen and asks the backend to start the
 * match. Rows report presses through static events, which store the choice for the table scene.
 * Play then sends one request at a time; its answer leads to the table, to the boss screen first,
 * or to the pop-up for missing hearts.
 */
#include "story/level/PopUpLevelDetails.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "shell/LangTranslate.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "story/GameManagerBriscolaStory.h"
#include "story/StoryWorlds.h"
#include "story/UI_ManagerStory.h"
#include "story/level/RowFoeStory.h"
#include "story/level/SettingTransformBoss.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr float wideRatio = 0.622f, wideMatch = 0.38f;
constexpr int thumbOrder = 10;

} // namespace

void PopUpLevelDetails::CorrectionCanvasScaler()
{
    if (ConstantsApp::RATIO_SCREEN_PORTRAIT >= wideRatio) SetCanvasMatch(wideMatch);
}

void PopUpLevelDetails::HandleDataRuntime()
{
    const auto* payload = Payload<DataPopUpLevelDetails>();
    if (!payload) return Close();
    data = *payload;
    // Subscribed before the rows are filled, because the selected row raises OnPressed inside its
    // Initialize and that first choice would be lost.
    RowFoeStory::OnPressed.Add(this, &PopUpLevelDetails::OnPressed);
    RowFoeStory::OnPressedFail.Add(this, &PopUpLevelDetails::OnPressdFail);

    title->SetText(story::LocalName(data.city));
    textFooter->SetText(story::StarCondition(data.city.starsHands));
    if (!data.city.bossNotAnimated)
        settingTransformBoss->LoadingThumbBoss(data.idWorld, data.city.name, thumbOrder);
    FillRows();
}

// The boss is on top and the first opponent at the bottom: the player climbs the list.
void PopUpLevelDetails::FillRows()
{
    const auto& city = data.city;
    // The boss takes the index after the last minor opponent: with 3 sublevels the minors are 0 to
    // 2 and the boss is 3.
    const int boss = std::max(0, city.sublevels);
    const bool isPassed = data.progress && data.level < data.progress->city;
    // The index of the row to preselect. With 3 sublevels and subLvl 1, row 0 is beaten, row 1
    // selected, and row 2 and the boss locked. A passed city selects its boss, and without
    // progress the first opponent is current.
    const int reached = !data.progress                      ? 0
                        : isPassed || data.progress->atBoss ? boss
                                                            : std::clamp(data.progress->subLvl, 0, boss);
    for (int i = boss; i >= 0; --i) {
        RowFoeStory::Foe foe{.indexOpponent = i,
                             .isBoss = i == boss,
                             .bossIsNotAnim = i == boss && city.bossNotAnimated,
                             .isSelect = i == reached,
                             .isDefeated = isPassed || i < reached,
                             .hasStar = i < int(data.starsList.size()) && data.starsList[i] == 1,
                             .reward = i == boss ? city.rewards : city.subRewards};
        if (foe.isBoss)
            foe.nameOpponent = city.subLevelImages.boss;
        else if (i < int(city.subLevelImages.sub.size()))
            foe.nameOpponent = city.subLevelImages.sub[i];

        // The boss row exists since Build and is reused; the others are appended to the container,
        // so the descending loop sets their order.
        RowFoeStory& row =
            foe.isBoss ? *rowBoss
                       : RowFoeStory::Build(containerSubLevel, "opponent" + std::to_string(i + 1), false);
        row.Initialize(data.idWorld, std::move(foe), boss);
    }
}

void PopUpLevelDetails::OnPressed(bool isBoss, bool isDefeated, int indexOpponent)
{
    // The table scene reads the choice from these statics, so they must follow each press.
    GameManagerBriscolaStory::indexStarsArray = CalculateIndexArrayOpponent(indexOpponent);
    GameManagerBriscolaStory::alreadyGamed = isDefeated;
    bossSelect = isBoss;
    for (const auto& row : GetNode().GetAllInChildren<RowFoeStory>()) row->Deselect();
    // Progress stays at the last boss once it is beaten.
    if (IsWorldCompleted() && data.level + 1 == int(UI_ManagerStory::LIST_TOTAL_OPPONENT_CITY.size()))
        rowBoss->SetDefetaed();
}

// Turns an index within the city into one across all cities. With counts 4, 5 and 6, opponent 1 of
// city 2 becomes 4 + 5 + 1 = 10.
int PopUpLevelDetails::CalculateIndexArrayOpponent(int indexOpponent) const
{
    const std::vector<int>& perCity = UI_ManagerStory::LIST_TOTAL_OPPONENT_CITY;
    const int citiesBefore = std::min(data.level, int(perCity.size()));
    return std::accumulate(perCity.begin(), perCity.begin() + citiesBefore, indexOpponent);
}

void PopUpLevelDetails::OnPressdFail()
{
    toastOpponent->SetActive(true);
    animator->Play("lockOpponent");
}

void PopUpLevelDetails::PressButtonPlay()
{
    // The first press sets the flag and goes on; further presses return until EndStartRequest
    // clears it.
    if (std::exchange(starting, true)) return;
    User::BUSY_FOR_INVITE = true;
    OpenWaitOverlay();
    // Both handlers are in place before the request goes out, so even an immediate answer is
    // heard.
    BrainCloudServices::OnSuccessStoryStartMatch.Add(this,
                                                     &PopUpLevelDetails::CallbackSuccessStartMatchStory);
    BrainCloudServices::OnFailStoryStartMatch.Add(this, &PopUpLevelDetails::CallbackFailStartMatchStory);
    BrainCloudServices::instance->StoryStartMatchEvent(JsonStringServices::FormatJsonStoryStartMatch());
}

void PopUpLevelDetails::EndStartRequest()
{
    starting = false;
    CloseWaitOverlay();
    // Removed after each answer, or a second try would register the handlers twice.
    BrainCloudServices::OnSuccessStoryStartMatch.RemoveAll(this);
    BrainCloudServices::OnFailStoryStartMatch.RemoveAll(this);
}

void PopUpLevelDetails::CallbackSuccessStartMatchStory(bool enableMatch)
{
    EndStartRequest();
    // The player stays busy for invitations on the way to the table; both other outcomes release
    // the flag.
    if (enableMatch) return GoToSceneTable();
    User::BUSY_FOR_INVITE = false;
    UI_ManagerStory::instance->CreatePopUpNoHearts("popNoHearts", data.level);
    Close();
}

void PopUpLevelDetails::CallbackFailStartMatchStory(int, const std::string&)
{
    User::BUSY_FOR_INVITE = false;
    EndStartRequest();
}

void PopUpLevelDetails::GoToSceneTable()
{
    GameManagerBriscolaStory::indexCity = data.level;
    // At the last city of a completed world the boss row only looks beaten and still reports
    // isDefeated as false, so the replay is marked here.
    if (IsWorldCompleted()) GameManagerBriscolaStory::alreadyGamed = true;
    if (!bossSelect || data.city.bossNotAnimated) return story::LoadTable();
    UI_ManagerStory::instance->OpenPopUpChallengeBoss(data.idWorld, data.city, data.level);
    // Closes without raising OnClosing, unlike Close.
    ClosePopUp();
}

void PopUpLevelDetails::Close()
{
    OnClosing.Raise();
    ClosePopUp();
}
