/*
 * Loads the shared option fields from the settings store and keeps the short match history from
 * which a difficulty step is derived. Some values merely fall back to a default in memory, while
 * others also write that default back, so that the store holds a valid entry afterwards. A new
 * result goes to the front of the history, and the number of wins in a history selects the step.
 */
#include "state/Globals.h"

#include "cardgame/ai/AIPlayerBriscola.h"
#include "cardgame/rules/HandleDataDeck.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "online/friends/FriendsMenu.h"
#include "state/OptionsGame.h"
#include "state/User.h"
#include "state/UserLocalData.h"

#include <algorithm>

using engine::Settings;
using Local = UserLocalData;

namespace {

constexpr std::size_t resultsKept = 3;
constexpr int speedCount = 3;
constexpr int normalSpeed = 1;

bool IsResultList(std::string_view text)
{
    return text.size() == resultsKept && text.find_first_not_of("01") == std::string_view::npos;
}

// Takes the stored text if it is valid, and otherwise stores `value`.
void LoadOrStore(const char* key, std::string& value, bool (*isValid)(std::string_view))
{
    const std::optional<std::string> stored = Settings::FindString(key);
    if (stored && isValid(*stored))
        value = *stored;
    else
        Settings::SetString(key, value);
}

void LoadTime(const char* key, std::int64_t& time)
{
    // Text that does not parse leaves `time` at the value it had.
    time = engine::ParseNumber<std::int64_t>(Settings::GetString(key)).value_or(time);
}

} // namespace

int Globals::RecoveryDiffucltIA_Local(std::string_view results)
{
    const std::array steps{AIPlayerBriscola::CASE_0, AIPlayerBriscola::CASE_1, AIPlayerBriscola::CASE_2,
                           AIPlayerBriscola::CASE_3};
    // The win count is the index: "101" has two wins and gives CASE_2. Four or more wins in a
    // longer list fall outside the table and give 3, the size of DIFF_TO_AI.
    const std::size_t wins = std::ranges::count(results, '1');
    return wins < steps.size() ? steps[wins] : int(DIFF_TO_AI.size());
}

void Globals::LoadGlobalPreferences()
{
    HandleDataDeck::currentSevenGold =
        engine::Settings::GetInt(UserLocalData::KEY_SEVEN_GOLD, HandleDataDeck::INIT_SEVEN_GOLD);
    engine::Settings::SetInt(UserLocalData::KEY_SEVEN_GOLD, HandleDataDeck::currentSevenGold);
    FriendsMenu::HAS_NOTIFICATIONS = Local::LoadFlag(Local::KEY_HAS_NOTIFICATION_INVITE_FRIENDS, false);
    LoadOrStore(Local::KEY_DECK, SELECTED_DECK, engine::IsPlainName);
    LoadOrStore(Local::KEY_AVATAR, User::AVATAR_NAME, [](std::string_view) { return true; });
    START_HAND_PLAYER_SINGLE = Local::LoadFlag(Local::KEY_START_HAND_PLAYER_SINGLE, true);

    // Reset first, because LoadOrStore keeps and stores the current value when the saved text is
    // invalid; a repeated load could otherwise bring back old results.
    LOCAL_LAST_3_MATCH_RESULT = "000";
    LoadOrStore(Local::KEY_LAST_3_MATCH_RESULT, LOCAL_LAST_3_MATCH_RESULT, IsResultList);

    const int speed = Settings::GetInt(Local::KEY_ANIMATION_SPEED, normalSpeed);
    ANIMATION_SPEED_INDEX = speed >= 0 && speed < speedCount ? speed : normalSpeed;
    SOUNDS_ON = Local::LoadFlag(Local::KEY_SOUNDS_ON, true);
    CARDS_ROTATION = Local::LoadFlag(Local::KEY_CARDS_ROTATION, true);
    SHOW_POINTS = Local::LoadFlag(Local::KEY_SHOW_POINTS, true);
    CHAT_GAME_ENABLED = Local::LoadFlag(Local::KEY_CHAT_GAME_ENABLED, true);

    OptionsGame::SET_TYPE_GAME(Settings::GetString(Local::KEY_TYPE_GAME));
    OptionsGame::SET_TYPE_POINTS(Settings::GetString(Local::KEY_TYPE_POINTS));

    LoadTime(Local::KEY_CREATED_AT, User::CREATED_AT);
    LoadTime(Local::KEY_LAST_LOGIN, User::LAST_LOGIN);
}

void Globals::UpdateLast_3_Match_Result(std::string_view strResult)
{
    // With "101" held, a new "1" gives "1" + "10" = "110", and the oldest result drops off. A
    // `strResult` of another length breaks the three characters that IsResultList demands at the
    // next load.
    LOCAL_LAST_3_MATCH_RESULT = std::string(strResult) + LOCAL_LAST_3_MATCH_RESULT.substr(0, resultsKept - 1);
    Settings::SetString(Local::KEY_LAST_3_MATCH_RESULT, LOCAL_LAST_3_MATCH_RESULT);
}

int Globals::DifficultyToAILevels(int difficulty)
{
    // Steps 1, 2 and 3 give levels 1, 5 and 10; a difficulty of 7 is clamped to 3 and gives 10.
    return DIFF_TO_AI[std::clamp(difficulty, 1, int(DIFF_TO_AI.size())) - 1];
}
