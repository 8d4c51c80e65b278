/*
 * Writes local copies of player data to the settings store and the avatar picture to the data
 * folder. Flags and times are kept as text, which the loading side parses again, while balances
 * and the level are stored as integers. Picture saving avoids needless disk writes and keeps its
 * failures from reaching the caller.
 */
#include "state/UserLocalData.h"

#include "engine/core/Boundary.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "state/User.h"

using engine::Settings;

void UserLocalData::SaveLang(const std::string& lang)
{
    Settings::SetString(KEY_LANG, lang);
}

void UserLocalData::SavePlayerName(const std::string& name)
{
    Settings::SetString(KEY_PLAYER_NAME, name);
}

void UserLocalData::SaveAvatarName(const std::string& name)
{
    Settings::SetString(KEY_AVATAR, name);
}

void UserLocalData::SaveDeckName(const std::string& name)
{
    Settings::SetString(KEY_DECK, name);
}

void UserLocalData::SaveCurrency(int coins, int gems)
{
    Settings::SetInt(KEY_COINS, coins);
    Settings::SetInt(KEY_GEMS, gems);
}

void UserLocalData::SavePlayerLevel(int level)
{
    Settings::SetInt(KEY_PLAYER_LEVEL, level);
}

void UserLocalData::SaveHasNotificationsInviteFriends(const std::string& value)
{
    Settings::SetString(KEY_HAS_NOTIFICATION_INVITE_FRIENDS, value);
}

void UserLocalData::SaveCreatedAt(std::int64_t createdAt)
{
    // Stored as decimal text, which the loader parses back into 64 bits.
    Settings::SetString(KEY_CREATED_AT, std::to_string(createdAt));
}

void UserLocalData::SaveLastLogin(std::int64_t lastLogin)
{
    Settings::SetString(KEY_LAST_LOGIN, std::to_string(lastLogin));
}

bool UserLocalData::LoadFlag(const char* key, bool absent)
{
    // Text that does not parse as a boolean gives `absent`, so each caller chooses its own
    // default.
    return engine::ParseBool(Settings::GetString(key)).value_or(absent);
}

void UserLocalData::SaveFlag(const char* key, bool value)
{
    Settings::SetString(key, value ? "true" : "false");
}

void UserLocalData::SaveAvatarImage(const std::string&)
{
    // Without a loaded avatar, the file from an earlier save stays. A stored random text of "42"
    // gives the file off_42.png.
    if (User::AVATAR) SaveImage("off_" + Settings::GetString(KEY_RANDOM), *User::AVATAR.texture);
}

void UserLocalData::SaveImage(const std::string& nameFile, const engine::Texture& texture)
{
    engine::Boundary::Run([&] {
        // An empty encoding is never written, so it cannot replace a good picture with an empty
        // file.
        const std::string png = texture.EncodePng();
        const std::string file = nameFile + ".png";
        // Most saves store the picture the folder already holds; rewriting it waits on the disk for nothing.
        if (!png.empty() && engine::DataFolder::Read(file) != png) engine::DataFolder::Write(file, png);
    });
}
