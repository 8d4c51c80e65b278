/*
 * Follows a friend's challenge from the incoming message to the table, or to an error when no
 * match comes in time. Raising OnMessageChallengeFriend opens a pop-up whose payload holds both
 * answers. An answer leaves as a request that Note records, and raising OnSuccessMatchMaking then
 * plays the backend's part.
 */
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "online/match/PopUpChallenge.h"
#include "platform/backend/EmbeddedTransport.h"
#include "shell/HandleSounds.h"
#include "shell/ShellFixture.h"
#include "shell/menu/PopUp.h"
#include "state/Globals.h"
#include "state/payloads/OnlinePayloads.h"

using Online = BrainCloudServicesMulti;
using testing::ElementsAre;

namespace {

// A backend that notes each request and accepts it, and a bare pop-up for the question.
class FriendChallenge : public ShellFixture {
protected:
    // By now ShellFixture has loaded main, which Manager() needs, and client is ready to take
    // requests.
    FriendChallenge()
    {
        engine::Scenes::Root().AddChild("online").Add<Online>();
        Manager().PrefabPopUpChallenge = [](engine::Node& root) { view::BarePopUp<PopUp>(root); };
    }

    // Takes the last pop-up in the tree as the one that this message opened, so earlier questions
    // may still be open.
    Menu& Receive(const std::string& from)
    {
        Online::OnMessageChallengeFriend.Raise(from, "Name", "m_01");
        game.Wait(motionTime);
        return *engine::Scenes::Root().GetAllInChildren<PopUp>().back();
    }

    // The request is JSON text inside the JSON of the call, hence the two parses. What is kept
    // reads like "startmatchfriend anna", and the status 200 accepts the request.
    std::string Note(const std::string& call)
    {
        const Json request = ParseJson(ParseJson(call)["data"]["request"].get<std::string>());
        sent.push_back(JsonView(request)["api"].Text() + ' ' + JsonView(request)["args"]["toId"].Text());
        return R"({"status":200})";
    }

    // Declared before client and so destroyed after it, because the transport's callback writes
    // here.
    std::vector<std::string> sent;
    platform::BackendClient client{
        std::make_unique<platform::EmbeddedTransport>(
            platform::EmbeddedTransport::Host{[this](const std::string& call) { return Note(call); }}),
        "app"};
};

} // namespace

TEST_F(FriendChallenge, EachQuestionAnswersItsOwnChallenger)
{
    // Both questions are open before either is answered. If the answers used the latest
    // challenger, both requests would go to bruno.
    const engine::Ref<Menu> first = Receive("anna"), second = Receive("bruno");
    second->Payload<DataPopUpChallenge>()->actionBtNo();
    game.Wait(motionTime);
    // The reference turns false once the pop-up has been destroyed.
    EXPECT_FALSE(second);
    first->Payload<DataPopUpChallenge>()->actionBtYes();
    EXPECT_THAT(sent, ElementsAre("declinematchfriend bruno", "startmatchfriend anna"));

    Online::OnSuccessMatchMaking.Raise({});
    game.Wait(3.1);
    EXPECT_EQ(game.Scene(), "table");
    EXPECT_EQ(Globals::CURRENT_GAME_MOD, Velmora::GameMod::Multiplayer);
}

TEST_F(FriendChallenge, AMatchThatComesTooLateIsIgnored)
{
    Receive("anna").Payload<DataPopUpChallenge>()->actionBtYes();
    // The wait for a match has been given up by now, and the error is the only menu left.
    game.Wait(20.5);
    EXPECT_THAT(OpenMenus(), ElementsAre("ErrorPopChallengeFriend"));
    Online::OnSuccessMatchMaking.Raise({});
    // As long as the wait that brings the table in the test above, so a scene change would show.
    game.Wait(3.1);
    EXPECT_EQ(game.Scene(), "main");
}

TEST_F(FriendChallenge, TheChallengersPictureLeavesTheOpponentsAlone)
{
    engine::Scenes::Instantiate(&HandleSounds::Build);
    // Replaces the bare pop-up from the constructor with the real one for this test.
    Manager().PrefabPopUpChallenge = &PopUpChallenge::Build;
    Globals::DATA_MATCH_CURRENT = std::make_shared<DataMatch>("match");
    // Both pictures start empty, so that anything written to either of them is noticed.
    Globals::DATA_MATCH_CURRENT->opponent.emplace().Avatar = Globals::FOE_AVATAR = {};
    Receive("anna");
    EXPECT_FALSE(Globals::DATA_MATCH_CURRENT->opponent->Avatar);
    EXPECT_FALSE(Globals::FOE_AVATAR);
    // This is static and would otherwise outlive the test.
    Globals::DATA_MATCH_CURRENT.reset();
}
