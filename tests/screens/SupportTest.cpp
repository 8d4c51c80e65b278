/*
 * Checks the help, contact and rating screens and what they leave in the backend's feedback table.
 * Feedback reads that table afresh on each call, so a test can tell at which press a message
 * arrived. Cutting and restoring the link shows what becomes of a message that could not be sent.
 */
#include "engine/ui/InputField.h"
#include "platform/device/Device.h"
#include "screens/ScreensFixture.h"
#include "screens/support/WriteusMenu.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Support : public ScreensFixture {
protected:
    std::vector<std::string> Feedback() const { return AtBackend("SELECT content FROM feedback"); }
};

TEST_F(Support, TheFaqOpensOneAnswerAtATime)
{
    StartAtHome();
    Press({"btMenu", "btHelp", "helpFaq"});
    // The whole set of controls is kept, to show that reopening the questions returns them to
    // their first state.
    const auto firstSight = game->See()["controls"];
    Press({"question0"});
    EXPECT_TRUE(game->HasText("always play any"));
    Press({"question1"});
    EXPECT_TRUE(game->HasText("It is a draw"));
    EXPECT_FALSE(game->HasText("always play any"));

    Press({"faqOnline"});
    EXPECT_TRUE(game->HasText("without a connection"));
    EXPECT_FALSE(game->HasText("follow suit"));

    Press({"btBack", "helpFaq"});
    EXPECT_EQ(game->See()["controls"], firstSight);
}

TEST_F(Support, AMessageIsKeptUntilItHasBeenSent)
{
    StartAtHome();
    // Both the consent and the text are missing here, and the consent is asked for first.
    Press({"btMenu", "btContact", "btSend"});
    EXPECT_TRUE(game->HasMenu("popUpErrorPrivacy"));
    Press({"btOk", "togglePrivacy", "btSend"});
    EXPECT_TRUE(game->HasMenu("popUpErrorEmpty"));

    Press({"btOk", "ifMessage"});
    game->Type("Where is my ace?");
    game->Run("link off");
    game->Tap("btSend");
    game->WaitForMenu("popUpSendFail");
    EXPECT_THAT(Feedback(), IsEmpty());

    game->Run("link on");
    // Sent again without typing, so the text that arrives is the one kept from the failed attempt.
    Press({"btOk", "btSend"});
    EXPECT_TRUE(game->HasMenu("popUpSendSuccess"));
    EXPECT_THAT(Feedback(), ElementsAre(HasSubstr("Where is my ace?")));
    EXPECT_EQ(Manager().writeusMenu->ifMessage->Text(), "");
}

TEST_F(Support, OnlyAGoodRatingLeadsToTheStore)
{
    StartAtHome();
    int linksOpened = 0;
    platform::Device::Get().OnOpenLink.Add(&listener, [&](const std::string&) { ++linksOpened; });

    Manager().CreatePopUpRating("popRating");
    // With three stars the first btSend only opens the text field, and nothing is stored until the
    // second one.
    Press({"star3", "btSend", "ifFeedBack"});
    EXPECT_THAT(Feedback(), IsEmpty());
    game->Type("Too hard");
    Press({"btSend"});
    EXPECT_THAT(Feedback(), ElementsAre(HasSubstr("Too hard")));
    EXPECT_EQ(linksOpened, 0);

    Manager().CreatePopUpRating("popRating");
    Press({"star4"});
    // Four stars are stored as soon as they are tapped, with "Empty" in place of a text. The link
    // is opened later, by btSend.
    EXPECT_THAT(Feedback(), ElementsAre(testing::_, HasSubstr("Empty")));
    Press({"btSend"});
    EXPECT_EQ(linksOpened, 1);
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));
}

} // namespace
