/*
 * Shows the ranking of one tournament tier at a time, starting with the player's own. A tab press
 * leads to CallLeaderboardService, which takes the tier from dictLeaderboardsData if it is there
 * and otherwise asks the service. On both paths ShowEmptyTier clears the list and sets tab, title
 * and period before PopulateList adds rows. A player's own tournament that has ended gets a notice
 * in place of its rows.
 */
#include "online/tournament/LeaderboardsTorneoMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "online/tournament/RowLeaderboardTorneo.h"
#include "online/tournament/TabLeaderboardTorneo.h"
#include "online/tournament/TierLook.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/widgets/BarCoins.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/config/ConfigTorneo.h"

#include <fmt/format.h>

using Services = BrainCloudServices;

namespace {

constexpr int toastHeight = 120;
constexpr float toastSeconds = 1;

// Blank before the first login.
DataTorneoAttributes OwnTournament()
{
    return User::dataTorneoAttributes.value_or(DataTorneoAttributes());
}

std::string DayAndMonth(std::int64_t milliseconds)
{
    using namespace std::chrono;
    // Flooring to whole days drops the time of day, which year_month_day can't hold.
    const year_month_day date(floor<days>(Util::ConvertFromEpochDate(milliseconds)));
    return fmt::format("{:02}/{:02}", unsigned(date.day()), unsigned(date.month()));
}

} // namespace

std::string LeaderboardsTorneoMenu::FormateDateTournament(std::int64_t startTorneo, std::int64_t endTorneo)
{
    return DayAndMonth(startTorneo) + " - " + DayAndMonth(endTorneo);
}

void LeaderboardsTorneoMenu::OnEnable()
{
    const bool inMain = engine::Scenes::ActiveName() == ConstantsApp::MAIN_MENU_SCENE;
    // Visit dereferences the screen of its holder, so a button is shown only if that holder
    // exists. The minigames button also needs the main menu scene.
    btMinigames->SetActive(inMain && uiManager->GO_MiniGamesMenu);
    btShop->SetActive(bool(uiManager->GO_StoreMenu));
    labelNewTorneo->SetActive(false);
    // Kept rankings last for one visit, so each opening fetches them afresh.
    dictLeaderboardsData.clear();
    User::OnUpdateDataUser.Add(this, &LeaderboardsTorneoMenu::UpdateUserData);
    TabLeaderboardTorneo::OnPress.Add(this, &LeaderboardsTorneoMenu::CallbackPressButtonTab);
    UpdateUserData();

    if (!User::dataTorneoAttributes) return ReportNoRanking();
    const std::string type = OwnTournament().type;
    // Tab and title show the player's tier at once, while the period stays blank until the reply
    // brings its dates.
    ShowEmptyTier(ConfigTorneo::CodeOf(type), "");
    CallbackPressButtonTab(type);
}

void LeaderboardsTorneoMenu::OnDisable()
{
    User::OnUpdateDataUser.RemoveAll(this);
    TabLeaderboardTorneo::OnPress.RemoveAll(this);
    contentList->Content()->GetNode().DestroyChildren();
}

void LeaderboardsTorneoMenu::UpdateUserData()
{
    coinsBar->SetTextCoins(USER_COINS::BALANCE);
    gemsBar->SetTextCoins(USER_GEMS::BALANCE);
}

void LeaderboardsTorneoMenu::CallbackPressButtonTab(const std::string& type)
{
    const DataTorneoAttributes own = OwnTournament();
    // The player's division belongs to their own tier, so a request for another tier goes out
    // without one.
    CallLeaderboardService(type, type == own.type ? own.division : "", ConfigTorneo::CodeOf(type));
}

void LeaderboardsTorneoMenu::CallLeaderboardService(const std::string& type, const std::string& division,
                                                    const std::string& tCode)
{
    if (const auto known = dictLeaderboardsData.find(tCode); known != dictLeaderboardsData.end()) {
        ShowEmptyTier(tCode, known->second.period);
        return PopulateList(known->second.rows, known->second.nWin);
    }
    OpenWaitOverlay();
    Services::OnSuccessLoadLeaderboardsTorneo.Add(this, &LeaderboardsTorneoMenu::CallbackLoadSuccess);
    Services::OnFailLoadLeaderboardstorneo.Add(this, &LeaderboardsTorneoMenu::CallbackLoadFail);
    Services::instance->GetTournamentLeaderboard(
        JsonStringServices::FormatGetTournamentLeaderboard(type, division, OwnTournament().hide), tCode);
}

void LeaderboardsTorneoMenu::CallbackLoadSuccess(const std::string& tCode, const Rows& rows,
                                                 std::int64_t expireTorneo, std::int64_t tournamentStart,
                                                 std::int64_t serverTime, int nWin)
{
    StopListening();
    // The flag goes out with each request through OwnTournament, so after one successful reply the
    // later requests carry false.
    if (User::dataTorneoAttributes) User::dataTorneoAttributes->hide = false;
    ShowEmptyTier(tCode, FormateDateTournament(tournamentStart, expireTorneo));

    // Both times come from the reply, so the device's clock plays no part. With DELTA_TIME at
    // 240000, an end 60000 ms ago gives the first text and one 300000 ms ago the second. Another
    // tier that has ended still shows its rows.
    const bool ownHasEnded = expireTorneo < serverTime && tCode == ConfigTorneo::CodeOf(OwnTournament().type);
    labelNewTorneo->SetActive(ownHasEnded);
    if (ownHasEnded) {
        labelNewTorneo->SetText(Tr(serverTime - expireTorneo < DELTA_TIME
                                       ? "LABEL_NEW_TORNEO_LEADERBOARDS"
                                       : "LABEL_NEW_TORNEO_LEADERBOARDS_1"));
    } else {
        // The period is read back from the label that ShowEmptyTier has just set, so that call
        // must come first. An ended tournament of the player's own isn't stored, and pressing its
        // tab asks the service again.
        dictLeaderboardsData.emplace(tCode, Ranking{rows, nWin, labelDate->Text()});
        PopulateList(rows, nWin);
    }
    CloseWaitOverlay();
}

void LeaderboardsTorneoMenu::CallbackLoadFail(int, const std::string& message)
{
    StopListening();
    CloseWaitOverlay();
    if (engine::Contains(message, Services::FIRST_LEADERBOARD_NOT_GENERATED)) {
        auto dialog = DataPopUpGeneral::Attention("LEADERBOARD_NOT_GENERATED");
        dialog.showCloseButton = false;
        CreatePopUpGeneric(std::move(dialog), "errorPopUpLeaderNotGenerated");
    } else if (showsRanking) {
        uiManager->CreateToastNotify(RectTransformExtensions::AnchorPresets::BottonCenter, toastHeight,
                                     toastSeconds, Tr("ERROR_NETWORK"));
    } else {
        ReportNoRanking();
    }
}

void LeaderboardsTorneoMenu::StopListening()
{
    Services::OnSuccessLoadLeaderboardsTorneo.RemoveAll(this);
    Services::OnFailLoadLeaderboardstorneo.RemoveAll(this);
}

void LeaderboardsTorneoMenu::ShowEmptyTier(const std::string& tCode, std::string period)
{
    ClearList();
    showsRanking = false;
    ChangeTab(tCode);
    ChangeTitle(tCode);
    labelDate->SetText(std::move(period));
}

void LeaderboardsTorneoMenu::ChangeTab(const std::string& tCode)
{
    // An unsupported code leaves the selection as it was, instead of switching every tab off.
    if (!ConfigTorneo::IsSupported(tCode)) return;
    for (const auto& tab : tabs) tab->Selected(tab->Code() == tCode);
}

void LeaderboardsTorneoMenu::ChangeTitle(const std::string& tCode)
{
    title->SetText(engine::Utf8::ToUpper(ConfigTorneo::NameOf(tCode)));
    imgStrip->surface = TierLook::Of(tCode).Strip();
}

// Adds rows without clearing, so ShowEmptyTier has to run first. Exactly one win line is added:
// with nWin 3 and ten rows it follows the third row, and with nWin 5 and three rows it follows the
// last.
void LeaderboardsTorneoMenu::PopulateList(const Rows& rows, int nWin)
{
    showsRanking = true;
    // A stored ranking doesn't pass through CallbackLoadSuccess, so a notice left by an ended
    // tournament is taken down here once there are rows.
    if (!rows.empty()) labelNewTorneo->SetActive(false);
    int place = 0;
    for (const DataRowRankingTorneo& row : rows) {
        RowLeaderboardTorneo::Add(contentList->Content(), row);
        if (++place == nWin) AddWinLine(nWin);
    }
    if (nWin < 1 || nWin > place) AddWinLine(nWin);
}

void LeaderboardsTorneoMenu::PressBtShop()
{
    Visit(uiManager->GO_StoreMenu);
}

void LeaderboardsTorneoMenu::PressBtMinigames()
{
    Visit(uiManager->GO_MiniGamesMenu);
}

void LeaderboardsTorneoMenu::Visit(const engine::Ref<engine::Node>& holder)
{
    // A press during a transition is dropped, so that a second swap can't start on top of the
    // first.
    if (IsTransitioning()) return;
    Menu& next = *UI_Manager::ScreenOf(holder);
    next.SetShowDirect(this);
    SwapTo(next);
}
