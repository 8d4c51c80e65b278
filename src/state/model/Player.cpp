/*
 * Spreads the login's sections over observable values and resolves the player's current world and
 * city through `Story`. Progress is held as text, and `CityID` is derived from it whenever the
 * attributes are set, at login or after a story score.
 */
#include "state/model/Player.h"

#include "state/ConstantsApp.h"
#include "state/model/Story.h"

namespace Tessavo::Game {

Player Player::Instance;

void Player::OnParse()
{
    Name.SetValue(authData.playerName);
    // The table must be in place before the points, because `SetXp` derives the level from it.
    EXP.LevelXpList = authData.configs.value().LevelXpConfig;
    EXP.UpdateXp(authData.experiencePoints);
    SetAttributes(authData.attributes.value());
    SetCurrency(authData.currency.value());
    SetStatistic(authData.statistics.value());
}

void Player::SetAttributes(const Parser::General::Attributes& attributes)
{
    Avatar.SetValue(attributes.avatar);
    Story_Progress.SetValue(attributes.story_progress.empty() ? "{}" : attributes.story_progress);
    // Reads the progress text stored just above, so the order matters. Without progress in the
    // current world `CityID` keeps its value.
    if (const auto progress = GetProgress()) CityID.SetValue(progress->city);
}

void Player::SetCurrency(const Parser::General::Currency& currency)
{
    Gems.SetValue(currency.gems.balance);
    Coins.SetValue(currency.coins.balance);
}

void Player::SetStatistic(const Parser::General::Statistics& statistics)
{
    Hearts.SetValue(statistics.hearts);
}

std::optional<Parser::General::StoryProgress> Player::GetProgress(const std::string& worldId) const
{
    const auto worlds = Story_Progress.Parsed();
    const auto found = worlds.find(worldId.empty() ? WorldID.Value() : worldId);
    if (found == worlds.end()) return {};
    return found->second;
}

const Parser::General::World* Player::GetCurrentWorld() const
{
    return Story::Instance.GetWorld(WorldID.Value());
}

const Parser::General::City* Player::GetCurrentCity() const
{
    return Story::Instance.GetCity(WorldID.Value(), CityID.Value());
}

// Looks up the city reached in the given world rather than `CityID`, which belongs to the current
// one.
const Parser::General::City* Player::GetCurrentCity(const std::string& worldId) const
{
    const auto progress = GetProgress(worldId);
    // Where there is no progress yet, the European story begins at index 1 and the others at 0.
    const int firstCity = worldId == ConstantsApp::ID_STORY_EUROPE ? 1 : 0;
    return Story::Instance.GetCity(worldId, progress ? progress->city : firstCity);
}

} // namespace Tessavo::Game
