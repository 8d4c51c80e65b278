/*
 * Fetches the single and online rankings in one reply and shows one of them at a time, with its
 * podium. Opening the screen sends the request, and the reply is kept in responseList, so changing
 * tabs refills the list without asking again. While a list is filled, the player's own row is
 * noted, and a change of tab then scrolls to it. Both callbacks stop listening first and close the
 * wait overlay last.
 */
#include "online/tournament/LeaderboardsMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "engine/core/Random.h"
#include "online/tournament/RowLeaderboard.h"
#include "shell/Util.h"
#include "shell/widgets/NavigationBar.h"
#include "state/User.h"

#include <fmt/format.h>

using Services = BrainCloudServices;

namespace {

// A reply holds single, online, single podium and online podium, in that order. The online podium
// is thus at 2 + 1 = 3.
constexpr int firstPodium = 2; // among the lists of a reply
constexpr int longestPodiumName = 14;
constexpr float scrollDelay = 0.5f;
constexpr int rowsAbovePlayer = 4;

// Makes 50 rows with scores from 1000 down to 510 in steps of 10. The row at ownIndex, counted
// from zero, carries the player's own id, so SetLeaderboard finds it as in a real reply.
std::vector<DataRowRanking> MadeUpRanking(const char* name, char avatarLetter, int ownIndex)
{
    constexpr int length = 50, topScore = 1000, scoreStep = 10, avatars = 17;
    std::vector<DataRowRanking> rows;
    for (int index = 0; index < length; ++index)
        rows.push_back({std::to_string(index + 1), name, index == ownIndex ? User::PROFILE_ID : "456677",
                        std::to_string(topScore - index * scoreStep),
                        fmt::format("{}_{:02}", avatarLetter, engine::Random::Inclusive(1, avatars))});
    return rows;
}

} // namespace

void LeaderboardsMenu::OnEnable()
{
    navigationBar->ShowMenuButton(false);
    // Switched on before the listeners are added, so that this change doesn't fill the list; the
    // reply does that.
    toggleSingle->SetOn(true);
    toggleSingle->OnValueChanged.Add(this, &LeaderboardsMenu::OnChangedSingle);
    toggleMulti->OnValueChanged.Add(this, &LeaderboardsMenu::OnChangedMulti);
    OpenWaitOverlay();
    CallServiceLeaderboards();
}

void LeaderboardsMenu::OnDisable()
{
    // SetLeaderboard writes a position only when it meets the player's row. Without this reset, a
    // player missing from the next reply would keep the old one.
    posPlayerSingle = posPlayerMulti = 0;
    for (const auto& name : podiumNames) name->SetText("");
    toggleSingle->OnValueChanged.RemoveAll(this);
    toggleMulti->OnValueChanged.RemoveAll(this);
    ClearList();
}

void LeaderboardsMenu::CallServiceLeaderboards()
{
    Services::OnSuccessLoadLeaderboards.Add(this, &LeaderboardsMenu::CallbackLoadSuccess);
    Services::OnFailLoadLeaderboards.Add(this, &LeaderboardsMenu::CallbackLoadFail);
    Services::instance->LeaderboardsEvent(JsonStringServices::FormatJsonLeaderboards());
}

void LeaderboardsMenu::CallbackLoadSuccess(const Lists& lists)
{
    StopListening();
    responseList = lists;
    PopulateList(LEADERBOARD_TYPE::SINGLE);
    CloseWaitOverlay();
    if (const auto reminders = HandleLocalScheduledMessages::instance)
        reminders->CheckScheduledLocalMessage(HandleLocalScheduledMessages::REMIND_PERMISSION_NOTIFICATIONS);
}

void LeaderboardsMenu::CallbackLoadFail(int, const std::string&)
{
    StopListening();
    ReportNoRanking();
    CloseWaitOverlay();
}

void LeaderboardsMenu::StopListening()
{
    Services::OnSuccessLoadLeaderboards.RemoveAll(this);
    Services::OnFailLoadLeaderboards.RemoveAll(this);
}

void LeaderboardsMenu::OnChangedSingle(bool isOn)
{
    if (!isOn) return;
    PopulateList(LEADERBOARD_TYPE::SINGLE);
    ScrollToRowSoon(posPlayerSingle);
}

void LeaderboardsMenu::OnChangedMulti(bool isOn)
{
    if (!isOn) return;
    PopulateList(LEADERBOARD_TYPE::MULTI);
    ScrollToRowSoon(posPlayerMulti);
}

void LeaderboardsMenu::PopulateList(LEADERBOARD_TYPE type)
{
    ClearList();
    // Nothing has been received yet, so the list stays empty and the at() calls below aren't
    // reached.
    if (responseList.empty()) return;
    SetLeaderboard(int(type));
    SetPodium(firstPodium + int(type));
}

void LeaderboardsMenu::SetLeaderboard(int indexList)
{
    int& posPlayer = indexList == int(LEADERBOARD_TYPE::SINGLE) ? posPlayerSingle : posPlayerMulti;
    int index = 0;
    for (const DataRowRanking& row : responseList.at(indexList)) {
        RowLeaderboard::Add(contentList->Content(), row);
        if (row.idUser == User::PROFILE_ID) posPlayer = index;
        ++index;
    }
}

void LeaderboardsMenu::SetPodium(int indexList)
{
    const std::vector<DataRowRanking>& podium = responseList.at(indexList);
    // A podium of two names blanks the third label, while one of more than three leaves the labels
    // as they are.
    if (podium.size() > podiumNames.size()) return;
    for (std::size_t place = 0; place < podiumNames.size(); ++place)
        podiumNames[place]->SetText(
            place < podium.size() ? Util::CutOffString(podium[place].username, longestPodiumName) : "");
}

// Scrolls so that four rows stay visible above the given one. For index 46, 42 rows go out of view
// at the top; for an index up to 4 the offset clamps to 0 and the list stands at its start, which
// is position 1. The index is captured by value, so a later change of the stored position doesn't
// affect a scroll already under way.
void LeaderboardsMenu::ScrollToRowSoon(int index)
{
    After(scrollDelay, [this, index] {
        // The rows may be newly added, and the sizes read next are right only after a layout.
        contentList->LayOutNow();
        const float range = contentList->Content()->Size().y - contentList->Size().y;
        const float hidden = float(index - rowsAbovePlayer) * (RowLeaderboard::Height + RowLeaderboard::Gap);
        // A list that fits its frame has no range, and the check also keeps the division from
        // meeting zero.
        if (range > 0) contentList->SetNormalizedPosition({0, 1 - std::clamp(hidden / range, 0.f, 1.f)});
    });
}

void LeaderboardsMenu::Test()
{
    constexpr int ownSingle = 46, ownMulti = 16;
    const auto single = MadeUpRanking("Username", 'm', ownSingle);
    const auto multi = MadeUpRanking("UsernameMulti", 'f', ownMulti);
    const auto podiumOf = [this](const std::vector<DataRowRanking>& rows) {
        return std::vector(rows.begin(), rows.begin() + std::ssize(podiumNames));
    };
    // Goes in by the same door as a real reply, with the four lists in the order that firstPodium
    // relies on.
    CallbackLoadSuccess({single, multi, podiumOf(single), podiumOf(multi)});
    ScrollToRowSoon(ownSingle);
}
