/*
 * Checks signing in with a social account, from the login screen after a cancelled attempt and
 * from the profile. Both tests share SignIn, which needs a screen that shows btFacebook.
 */
#include "screens/ScreensFixture.h"
#include "state/Globals.h"
#include "state/User.h"

using testing::ElementsAre;

namespace {

class SocialConnect : public ScreensFixture {
protected:
    void SignIn()
    {
        Press({"btFacebook", "inputSocialName"});
        game->Type("Pina");
        Press({"btSocialSignIn"});
    }
};

TEST_F(SocialConnect, ASecondAttemptAfterACancelledOneLeadsHome)
{
    StartOnDeckChoice();
    Press({"btContinue", "btFacebook", "btSocialCancel"});
    EXPECT_THAT(OpenMenus(), ElementsAre("LoginMenu"));

    SignIn();
    game->Wait(0.5);
    EXPECT_TRUE(Globals::LOGGEDFB);
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));
}

TEST_F(SocialConnect, TheProfileOffersThePictureInASceneWithoutHome)
{
    StartAtHome();
    Press({"btProfile"});
    // Signing in must not depend on the home menu, which is missing in other scenes.
    Manager().homeMenu = nullptr;
    SignIn();
    Press({"btAvatar", "AvatarFB", "btCloseAvatars"});
    EXPECT_FALSE(game->HasControl("btFacebook"));

    Press({"btBack"});
    EXPECT_EQ(User::AVATAR_NAME, "fb_" + User::USER_ID_FB);
}

} // namespace
