/*
 * Runs the manager's avatar handling and its top banner against the data folder, with no
 * connection. The tests steer it through static User fields and stored settings, so each one sets
 * the picture or identifier it needs before it calls SetAvatarImage or UpdateMenuImages.
 */
#include "engine/render/Texture.h"
#include "shell/ShellFixture.h"
#include "shell/widgets/TopNotification.h"
#include "state/User.h"
#include "state/UserLocalData.h"
#include "state/records/DataTopNotification.h"

using Avatars = ShellFixture;

TEST_F(Avatars, AnotherPlayersNameReachesNeitherOurPictureNorAFile)
{
    const engine::Sprite own = User::AVATAR = engine::LoadSprite("Items/coin");
    UserLocalData::SaveImage("off_1", *engine::LoadSprite("Items/gem").texture);
    auto& image = Manager().GetNode().AddChild("image").Add<ui::Image>();
    // A picture is saved under off_1, yet even that name must give the placeholder, because false
    // says that the name is not the player's own.
    for (const char* name : {"off_1", "../../../Logo/logo", "m_01/../m_02", "fb_1?x=y", "m_99", ""}) {
        // Cleared so that the placeholder left by the previous name cannot pass the check for this
        // one.
        image.sprite = {};
        Manager().SetAvatarImage(name, false, image);
        EXPECT_EQ(image.sprite, Manager().spriteAvatarPlaceHolder) << name;
        EXPECT_EQ(User::AVATAR, own) << name;
    }
}

TEST_F(Avatars, TheOwnPictureComesBackOffline)
{
    // The number in off_42 matches this setting, and the whole name becomes the file name
    // off_42.png.
    engine::Settings::SetString("random", "42");
    Manager().SetAvatarImage("off_42", true);
    EXPECT_EQ(User::AVATAR, Manager().spriteAvatarPlaceHolder);

    // UpdateMenuImages stores this picture, so the second SetAvatarImage finds a file where the
    // first one fell back to the placeholder.
    User::AVATAR = engine::LoadSprite("Icons/back");
    Manager().UpdateMenuImages();
    Manager().SetAvatarImage("off_42", true);
    EXPECT_NE(User::AVATAR, Manager().spriteAvatarPlaceHolder);
    EXPECT_EQ(User::AVATAR.texture->Width(), 256);

    // The avatar now comes from the stored file, so storing it again must leave the same bytes,
    // while a new picture must replace them.
    const std::string stored = *engine::DataFolder::Read("off_42.png");
    Manager().UpdateMenuImages();
    EXPECT_EQ(engine::DataFolder::Read("off_42.png"), stored);
    User::AVATAR = engine::LoadSprite("Items/gem");
    Manager().UpdateMenuImages();
    EXPECT_EQ(engine::DataFolder::Read("off_42.png"), User::AVATAR.texture->EncodePng());

    UserLocalData::SaveImage("../escaped", *User::AVATAR.texture);
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "../escaped.png"));
}

TEST_F(Avatars, AChangeWithoutAConnectionIsRefused)
{
    Manager().SaveChangeAvatar("f_03", {});
    EXPECT_TRUE(game.HasMenu("PopUpErrorConnectionSaveProfile"));
    EXPECT_EQ(User::AVATAR_NAME, "m_02");
}

using Banner = ShellFixture;

TEST_F(Banner, ShowsAChatMessageLiterallyAndCut)
{
    DataTopNotification push;
    push.type = "chat";
    push.hasExtraMessage = true;
    push.fromName = "<b>Ada";
    // Of the 60 characters 33 stay, followed by three dots.
    push.message = std::string(60, 'x');
    Manager().CreateTopNotification(push, 4);
    // The banner is still up 4 seconds after the call and gone by 5, so isShow is checked on both
    // sides of its end.
    game.Wait(4);
    EXPECT_TRUE(game.HasText("<b>Ada wrote:\n" + std::string(33, 'x') + "..."));
    EXPECT_TRUE(TopNotification::isShow);
    game.Wait(1);
    EXPECT_FALSE(TopNotification::isShow);
}
