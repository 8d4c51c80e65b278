#pragma once

#include "server/core/Call.h"

// The player's own data: as the game reads it, and the changes that it may ask for.
namespace server::UserData {

Json Describe(Call& call, const Profile& profile);
// The part of it that any player may see.
Json DescribeInPublic(const Call& call, const Profile& profile);
Json Attributes(const Content& content, const Profile& profile);
Json Currency(const Profile& profile);
int LevelOf(const Content& content, int experience);

// Whether another player can be shown `avatar` as the picture of `profile`.
bool IsAvatarOf(const Profile& profile, const std::string& avatar);
bool IsUsableName(const std::string& name);

Json UserInfo(Call& call, const Json& arguments);
Json UpdateUserInfo(Call& call, const Json& arguments);
Json ReadCurrency(Call& call, const Json& data);

} // namespace server::UserData
