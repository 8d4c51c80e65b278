#pragma once

#include "server/core/Call.h"

// The player's own data: as the game reads it, and the changes that it may ask for.
namespace server::UserData {

// With everything that time has brought applied first.
Json Describe(Call& call, Profile& profile);
Json Attributes(const Profile& profile);
Json Currency(const Profile& profile);
int LevelOf(const Content& content, int experience);

// Whether another player can be shown `avatar` as the picture of `profile`.
bool IsAvatarOf(const Profile& profile, const std::string& avatar);
bool IsUsableName(const std::string& name);

Json UserInfo(Call& call, const Json& arguments);
Json UpdateUserInfo(Call& call, const Json& arguments);
Json ReadCurrency(Call& call, const Json& data);

} // namespace server::UserData
