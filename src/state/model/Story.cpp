/*
 * Answers questions about story worlds from the last login's configuration and about beaten
 * opponents from `Player`'s progress. A score sent from here updates `Player`, so later answers
 * follow the new progress.
 */
#include "state/model/Story.h"

#include "backend/typed/API.h"
#include "state/model/Player.h"

#include <algorithm>

namespace Tessavo::Game {

using namespace Parser::General;

Story Story::Instance;

void Story::OnParse()
{
    Worlds = authData.configs.value().StoryWorldConfig;
}

const World* Story::GetWorld(const std::string& id) const
{
    // Compares by the `id` member; the first world with that id wins.
    const auto found = std::ranges::find(Worlds, id, &World::id);
    return found == Worlds.end() ? nullptr : &*found;
}

const City* Story::GetCity(const std::string& worldId, int cityIdx) const
{
    const World* world = GetWorld(worldId);
    if (!world || cityIdx < 0 || cityIdx >= std::ssize(world->cities)) return nullptr;
    return &world->cities[cityIdx];
}

bool Story::IsDefeated(std::optional<int> cityIdx, std::optional<int> subIdx) const
{
    return IsDefeated({}, cityIdx, subIdx);
}

// With progress at city 2 and `subLvl` 3, opponents 0 to 2 of city 2 are beaten and opponent 3 is
// not; city 1 is beaten whole, and city 3 not at all. A completed world answers true for
// everything.
bool Story::IsDefeated(const std::string& worldId, std::optional<int> cityIdx,
                       std::optional<int> subIdx) const
{
    const auto progress = Player::Instance.GetProgress(worldId);
    if (!progress) return false;
    if (progress->completed) return true;
    if (subIdx && *subIdx < progress->subLvl &&
        progress->city >= cityIdx.value_or(Player::Instance.CityID.Value()))
        return true;
    return cityIdx && *cityIdx < progress->city;
}

void Story::IncProgress(const ScoreReq& req)
{
    API<ScoreRes>(APIs::Score, req.ToJson()).RunScript().Then([](const ResponseRes<ScoreRes>& reply) {
        // A reply without attributes is dropped whole, rewards included.
        if (!reply.success || !reply.data || !reply.data->attribute) return;
        Player& player = Player::Instance;
        player.SetAttributes(*reply.data->attribute);
        player.EXP.UpdateXp(reply.data->experiencePoints);
        // A missing part counts as zero winnings.
        const RewardType won = reply.data->rewards.value_or(Rewards()).game.value_or(RewardType());
        // The reply carries only what was won, so it is added to the balance, whereas the
        // experience points above are a new total.
        player.Coins.SetValue(player.Coins.Value() + won.coins);
        player.Gems.SetValue(player.Gems.Value() + won.gems);
    });
}

} // namespace Tessavo::Game
