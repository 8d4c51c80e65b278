#pragma once

#include "server/core/Call.h"

// Every player is in one round of one tier and division. A round opens when somebody needs one, and is ranked
// by the points of won games. Its outcome is announced until the player joins the next, which pays the prize.
namespace server::Tournaments {

// From the lowest up.
inline const std::array<std::string, 3> tiers{"principianti", "regionale", "nazionale"};

void EnrolNewPlayer(Call& call, Profile& profile);
void AddScore(Call& call, const Profile& profile, int score);

// Into the next tier at once; refuses at the top.
void Upgrade(Call& call, Profile& profile);

// The "torneo" attribute.
std::string AttributeText(const Profile& profile);

// Adds "tournamentExpired" to a reply's data once the player's round has ended.
void AnnounceEnd(Call& call, const Profile& profile, Json& data);

Json Subscribe(Call& call, const Json& arguments);
Json Leaderboard(Call& call, const Json& arguments);

} // namespace server::Tournaments
