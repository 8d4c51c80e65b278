/*
 * Puts chosen replies and events in front of the game's backend layer and checks the outcomes it
 * raises. The fixture starts a logged-in game whose client talks to an embedded transport: with
 * `canned` empty a real test backend answers and its reply is kept in `realReply`, otherwise a
 * call gets `canned`. Tests register handlers, send a request, mostly through Answer, and compare
 * what the handlers noted. Damaged turns one sound reply or event into many broken ones for the
 * two tests that try them all. The last two tests need no fixture and check request texts and
 * presence messages alone.
 */
#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/HandleLogin.h"
#include "backend/JsonStringServices.h"
#include "backend/typed/API.h"
#include "driver/LocalDriver.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/DataChat.h"
#include "platform/backend/EmbeddedTransport.h"
#include "state/User.h"
#include "state/model/Player.h"
#include "state/model/Story.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

using Services = BrainCloudServices;
using Text = const std::string&;
using testing::ElementsAre;

namespace {

// Wraps a script's answer in the backend's own envelope. The argument goes in unquoted, so it has
// to be JSON text itself: Script("7") gives a `response` that is the number 7.
std::string Script(Text response)
{
    return R"({"status":200,"data":{"success":true,"response":)" + response + "}}";
}

// Adds the second envelope, the one inside `response` with a status of its own. Both layers say
// 200 here, so whatever a reader refuses lies in `data`.
std::string Result(Text data)
{
    return Script(R"({"status":200,"success":true,"data":)" + data + "}");
}

// A logged-in game whose backend answers with `canned` once that is set.
class Replies : public testing::Test, public engine::Object {
protected:
    // The login needs the real backend, so it has to be complete before a test sets `canned`;
    // until then the string is empty.
    Replies() { game.WaitUntil("a login", BCConfig::Available); }

    // Forgets the outcomes so far, sends the request and gives the game 0.05 s to handle the
    // reply. `canned` stays set afterwards and also answers calls the game makes by itself; an
    // empty reply switches back to the real backend.
    template <class Request>
    void Answer(Text reply, Request request)
    {
        outcomes.clear();
        canned = reply;
        request();
        game.Wait(0.05);
    }

    // Notes a failure as status and message, such as "403 no". The handler is registered under
    // `this`, which lets a test remove it again with RemoveAll(this).
    void Watch(Services::FailEvent& onFail)
    {
        onFail.Add(this, [this](int status, Text message) {
            outcomes.push_back(fmt::format("{} {}", status, message));
        });
    }

    static Services& Facade() { return *Services::instance; }

    std::string canned, realReply;
    platform::EmbeddedTransport::Sink deliver; // the real-time channel's events
    std::vector<std::string> outcomes;
    TestBackend real;
    LocalDriver game{{.scene = "main"}};
    // The callbacks in turn answer a call, open the channel and close it. Opening stores the sink
    // and returns 1 without involving the real backend, so channel events come only from a test
    // that calls `deliver`. The client is declared last and so destroyed first, because its
    // callbacks use the members above.
    platform::BackendClient client{
        std::make_unique<platform::EmbeddedTransport>(platform::EmbeddedTransport::Host{
            [this](Text call) { return canned.empty() ? realReply = real.backend->Handle(call) : canned; },
            [this](Text, platform::EmbeddedTransport::Sink sink) {
                deliver = std::move(sink);
                return std::optional<std::uint64_t>(1);
            },
            [](std::uint64_t) {}}),
        "app"};
};

} // namespace

TEST_F(Replies, EveryBadReplyRaisesItsFailureOnce)
{
    const std::string format = "500 ERROR FORMAT RESPONSE", wheel = "500 ERROR FORMAT WHEEL REWARDS";
    const auto plain = [](void (Services::*request)(Text)) {
        return [request] { (Facade().*request)("{}"); };
    };
    const auto userInfo = [] { Facade().UserInfoEvent("{}"); };
    const auto change = [](DataMapChangeUserParam what) {
        return [what] { Facade().UpdateUserInfoEvent("{}", what); };
    };
    // Each row names the failure that a bad reply must raise. The layers are checked from the
    // outside in: a reply that is no JSON counts as network error 900, then the outer `data` must
    // be there, then the script's `status`, then its `data`. A script status of 500 without a
    // message is reported as "500 SUCCESS". In the first wheel row the list has one reward, so
    // wheelIndex 1 points past its only index, 0.
    const struct {
        Services::FailEvent& event;
        std::function<void()> request;
        std::string reply, failure;
    } cases[] = {
        {Services::OnFailScore, plain(&Services::ScoreEvent), Script(R"({"status":403,"message":"no"})"),
         "403 no"},
        {Services::OnFailScore, plain(&Services::ScoreEvent), Script(R"({"status":500})"), "500 SUCCESS"},
        {Services::OnFailScore, plain(&Services::ScoreEvent), Script("7"), format},
        {Services::OnFailUserInfo, userInfo, R"({"status":200})", "500 Field data non present"},
        {Services::OnFailUserInfo, userInfo, Script("{}"), "500 Field status non present in response"},
        {Services::OnFailUserInfo, userInfo, Script(R"({"status":200})"),
         "500 Field data non present in response"},
        {Services::OnFailUserInfo, userInfo, "<html>a proxy</html>", "900 Network error"},
        {Services::OnFailUpdateUserInfo, change({.changeName = true}),
         Result(R"({"name":{"status":407,"message":"taken"}})"), "407 taken"},
        {Services::OnFailUpdateUserInfo, change({.changeDeck = true}),
         Script(R"({"attributes":{"status":1}})"), "500 attribute update error"},
        {Services::OnFailSpinWheel, plain(&Services::SpinWheelEvent),
         Result(R"({"wheelRewards":[{"gems":1}],"wheelIndex":1})"), wheel},
        {Services::OnFailSpinWheel, plain(&Services::SpinWheelEvent), Script(R"({"status":200})"), wheel},
        {Services::OnFailStoryStartMatch, plain(&Services::StoryStartMatchEvent), Script("{}"), format},
        {Services::OnFailVideoRewardHeart, plain(&Services::VideoRewardHeart),
         Script(R"({"status":429,"message":"later"})"), "429 later"},
        {Services::OnFailVideoRewardDouble, plain(&Services::VideoRewardDouble), Result(R"({"coins":1})"),
         format},
        {Services::OnFailSupport, plain(&Services::SendSupportEvent), R"({"status":400})",
         "404 Braincloud not available"},
        {Services::OnFailSearchUsers, plain(&Services::SearchUsers),
         R"({"status":200,"data":{"matches":[]}})", format},
        {Services::OnFailLoadLeaderboards, plain(&Services::LeaderboardsEvent), Result(R"({"single":{}})"),
         format},
        {Services::OnFailSubscribeTorneo, plain(&Services::SubscribeTournament),
         Result(R"({"tipoNext":"mondiale"})"), "500 unsupportedTorneo"},
    };
    for (const auto& each : cases) {
        Watch(each.event);
        Answer(each.reply, each.request);
        EXPECT_THAT(outcomes, ElementsAre(each.failure)) << each.reply;
        // Several rows share an event. A handler left behind would note the next failure twice.
        each.event.RemoveAll(this);
    }
}

// The backend's own reply to a request, cut short (first), or with one member missing or of another kind.
// The first element of each list stands for the others.
std::vector<std::string> Damaged(const std::string& reply)
{
    // Both cuts lose at least the closing brace and so are no valid JSON. For {"a":1} they are {"a
    // and {"a":1, and the walk below adds {} and {"a":[]}.
    std::vector<std::string> damaged{reply.substr(0, reply.size() / 2), reply.substr(0, reply.size() - 1)};
    const Json whole = Json::parse(reply);
    std::function<void(const Json&, const Json::json_pointer&)> visit = [&](const Json& value,
                                                                            const auto& at) {
        // The root has no parent to be erased from, so the damage starts with its members.
        if (!at.empty()) {
            // Both copies start from the whole reply, so each of these variants has exactly one
            // fault.
            Json missing = whole, wrong = whole;
            Json& parent = missing[at.parent_pointer()];
            // Below an array the walk visits element 0 alone, hence erase(0). Erasing by key
            // returns a count while erasing by index returns nothing, so the cast gives both
            // branches the type void.
            parent.is_array() ? parent.erase(0) : void(parent.erase(at.back()));
            damaged.push_back(missing.dump());
            // The replacement is of another kind than the value: text becomes 7, an object or
            // array becomes "x", and a number, boolean or null becomes an empty array.
            wrong[at] = value.is_string() ? Json(7) : value.is_structured() ? Json("x") : Json::array();
            damaged.push_back(wrong.dump());
        }
        if (value.is_object())
            for (const auto& [key, member] : value.items()) visit(member, at / key);
        if (value.is_array() && !value.empty()) visit(value[0], at / 0);
    };
    visit(whole, Json::json_pointer());
    return damaged;
}

TEST_F(Replies, EveryDamagedReplyEndsInExactlyOneOutcome)
{
    using namespace JsonStringServices;
    int successes = 0, failures = 0;
    std::optional<engine::Object> listener;
    // Each pair of events adds to the two counts.
    const auto both = [&](auto& onSuccess, auto& onFailure) {
        // The handlers take any number of arguments, so one helper fits events with different
        // signatures.
        return [&] {
            onSuccess.Add(&*listener, [&](const auto&...) { ++successes; });
            onFailure.Add(&*listener, [&](const auto&...) { ++failures; });
        };
    };
    // The requests carry real arguments here, unlike the "{}" of the test above, because the real
    // backend has to answer them first.
    const struct {
        std::function<void()> listen, request;
    } kinds[] = {
        {both(Services::OnSuccessScore, Services::OnFailScore),
         [] {
             Facade().ScoreEvent(FormatJsonScore(1, "Single", 70, 50, 70, 1, 20, "", "", "", false, 0, true));
         }},
        {both(Services::OnSuccessUserInfo, Services::OnFailUserInfo),
         [] { Facade().UserInfoEvent(USER_INFO); }},
        {both(Services::OnSuccessUpdateUserInfo, Services::OnFailUpdateUserInfo),
         [] { Facade().UpdateUserInfoEvent(FormatJsonUpdateUserName("Renata"), {.changeName = true}); }},
        {both(Services::OnSuccessGetCurrency, Services::OnFailGetCurrency), [] { Facade().GetCurrency(); }},
        {both(Services::OnSuccesGetAchievements, Services::OnFailGetAchievements),
         [] { Facade().GetAchievements(FormatJsonGetAchievements()); }},
        {both(Services::OnSuccessStoryStartMatch, Services::OnFailStoryStartMatch),
         [] { Facade().StoryStartMatchEvent(FormatJsonStoryStartMatch()); }},
        {both(Services::OnSuccesSpinWheel, Services::OnFailSpinWheel),
         [] { Facade().SpinWheelEvent(FormatJsonSpinWheel("false")); }},
        {both(Services::OnSuccessLoadFriends, Services::OnFailLoadFriends),
         [] { Facade().FriendsEvent(FormatJsonFriends(), Friends_TYPE::FRIENDS); }},
        {both(Services::OnSuccessSearchUsers, Services::OnFailSearchUsers),
         [] { Facade().SearchUsers("a"); }},
        {both(Services::OnSuccessLoadPlayerProfile, Services::OnFailLoadPlayerProfile),
         [] { Facade().PlayerProfileEvent(FormatJsonPlayerProfile(User::PROFILE_ID)); }},
        {both(Services::OnSuccessLoadLeaderboards, Services::OnFailLoadLeaderboards),
         [] { Facade().LeaderboardsEvent(FormatJsonLeaderboards()); }},
        {both(Services::OnSuccessSubscribeTorneo, Services::OnFailSubscribeTorneo),
         [] { Facade().SubscribeTournament(FormatJsonSubscribeTournament(1, "Lazio", false, false)); }},
        {both(Services::OnSuccessLoadLeaderboardsTorneo, Services::OnFailLoadLeaderboardstorneo),
         [] {
             Facade().GetTournamentLeaderboard(FormatGetTournamentLeaderboard("principianti", "1", false),
                                               "torneo_principianti");
         }},
    };
    for (const auto& kind : kinds) {
        // An empty reply lets the real backend answer, which leaves the sound reply in
        // `realReply`. The listener for this kind is registered only afterwards, so this outcome
        // is not counted.
        Answer("", kind.request);
        const std::string reply = realReply;
        listener.emplace();
        kind.listen();
        const std::vector<std::string> variants = Damaged(reply);
        for (std::size_t variant = 0; variant < variants.size(); ++variant) {
            successes = failures = 0;
            canned = variants[variant];
            kind.request();
            game.Wait(1.0 / 60);
            // Damage to a member that the reader does not need may still end in success, so only
            // the sum is fixed.
            EXPECT_EQ(successes + failures, 1) << variants[variant];
            // The first two variants are the cuts, which cannot be read at all and have to fail.
            if (variant < 2) {
                EXPECT_EQ(failures, 1) << "cut short: " << variants[variant];
            }
        }
        EXPECT_THAT(game.See()["errors"], testing::IsEmpty()) << reply;
    }
}

// Whatever an event holds, its reader ignores what it cannot read and throws nothing out of it.
TEST_F(Replies, DamagedEventsAreIgnored)
{
    game.WaitUntil("the real-time channel", [this] { return bool(deliver); });
    auto anna = real.LogIn("anna"), bruno = real.LogIn("bruno");
    real.GoOnline(anna);
    real.GoOnline(bruno);
    real.MakeFriends(anna, bruno);
    real.GoOnline(anna); // a presence
    real.Request(anna, "challengefriend", {{"toId", bruno.Id()}, {"fromName", "Anna"}, {"avatar", "m_01"}});
    // The channel id is built from both ids, the smaller first and without dashes, so it is the
    // same from either side: "b-2" and "a-1" give "a1_b2".
    std::string channel = std::min(anna.Id(), bruno.Id()) + '_' + std::max(anna.Id(), bruno.Id());
    std::erase(channel, '-');
    real.Request(anna, "chatsendmessage",
                 {{"channelId", channel}, {"message", "Ciao"}, {"toId", bruno.Id()}, {"isGame", false}});
    // The second search meets the player who is already waiting, and the match id for the turn
    // below is read from the event anna gets.
    real.Request(bruno, "automatchmaking");
    real.Request(anna, "automatchmaking");
    const auto match = real.TakeEvents(anna).at(0)["data"]["matchId"];
    real.Request(anna, "submitasyncmatchturn", {{"matchId", match}, {"version", 1}});

    std::map<std::string, std::string> kinds; // one event of each service and operation
    for (const auto& player : {anna, bruno})
        for (const TestBackend::Json& event : real.TakeEvents(player))
            kinds.emplace(event.value("service", "") + ' ' + event.value("operation", ""), event.dump());
    // Without this check the loop below would pass even if no events had come.
    EXPECT_GE(kinds.size(), 4u);
    for (const auto& [kind, event] : kinds) {
        for (const std::string& damaged : Damaged(event)) {
            deliver(damaged);
            game.Wait(1.0 / 60);
        }
        EXPECT_THAT(game.See()["errors"], testing::IsEmpty()) << kind;
    }
}

TEST_F(Replies, UserDataThatBreaksOffChangesNothing)
{
    const std::string name = User::PLAYER_NAME;
    // The name is sound and comes before the faulty `hearts`, which is text instead of a number. A
    // reader that applied members as it went would have changed the name before failing.
    const std::string broken = R"({"playerName":"Other","server_time":1,"statistics":{"hearts":"many"}})";
    User::OnUpdateDataUser.Add(this, [this] { outcomes.push_back("refreshed"); });
    Watch(Services::OnFailUserInfo);
    Answer(Result(broken), [] { Facade().UserInfoEvent("{}"); });
    EXPECT_THAT(outcomes, ElementsAre("500 ERROR FORMAT RESPONSE"));

    HandleLogin::OnFailAuth.Add(this, [this](int, int, Text message, bool) { outcomes.push_back(message); });
    // A login that brings a token but the same broken data must fail as well, and leave the game
    // logged out rather than half filled.
    Answer(R"({"status":200,"token":"t","data":)" + broken + "}", HandleLogin::Initialize);
    EXPECT_THAT(outcomes, ElementsAre("ERROR FORMAT RESPONSE"));
    EXPECT_FALSE(BCConfig::Available());
    EXPECT_EQ(User::PLAYER_NAME, name);
    EXPECT_EQ(engine::Settings::GetString("plName"), name);
}

TEST_F(Replies, FriendsKeepTheirOrderAndDefaults)
{
    Services::OnSuccessLoadFriends.Add(this, [this](const FriendsMap& friends, const auto&, Friends_TYPE) {
        for (const auto& [id, row] : friends)
            outcomes.push_back(fmt::format("{} {} {} {}", id, row.online, row.avatar, row.chatLastTime));
    });
    Answer(Result(R"({"friendsRequests":null,"presence":[{"user":{"id":"z","name":"Z","pic":null,"cxs":[]}},
                      {"user":{"id":"a","name":"A","pic":"f_01","cxs":["c"]},"chatLastTime":"5"}]})"),
           [] { Facade().FriendsEvent("{}", Friends_TYPE::FRIENDS); });
    // The row z stays before a, so the reply's order counts and not the id. For z the null picture
    // becomes m_02, the empty `cxs` means offline and the absent chatLastTime becomes -1.
    EXPECT_THAT(outcomes, ElementsAre("z 0 m_02 -1", "a 1 f_01 5"));
}

TEST_F(Replies, APlayerNamedLikeTheMarkerDoesNotHideTheBoard)
{
    Watch(Services::OnFailLoadLeaderboardstorneo);
    // The reply below has a tournamentEnd of 9 but no start and no number of places, which come
    // out as 0 and 1000.
    Services::OnSuccessLoadLeaderboardsTorneo.Add(
        this, [this](Text, const auto& rows, auto end, auto start, auto, int places) {
            outcomes.push_back(fmt::format("{} {} {} {}", rows.at(0).isColor1, end, start, places));
        });
    const auto request = [] { Facade().GetTournamentLeaderboard("{}", "code"); };
    Answer(Result(R"({"data":{"server_time":5,"tournamentEnd":9,"leaderboard":[
                      {"rank":1,"name":"FirstLeaderboardNotGenerated","playerId":"p","score":3,"pictureUrl":null}]}})"),
           request);
    EXPECT_THAT(outcomes, ElementsAre("true 9 0 1000"));
    // The same words as the script's message do mean that there is no board, and raise the
    // failure.
    Answer(Script(R"({"message":"FirstLeaderboardNotGenerated"})"), request);
    EXPECT_THAT(outcomes, ElementsAre("500 FirstLeaderboardNotGenerated"));
}

TEST_F(Replies, TheTypedLayerAppliesAScoreAndCompletesEmptyOnNonsense)
{
    using namespace Tessavo::Parser::General;
    auto& player = Tessavo::Game::Player::Instance;
    const int coins = player.Coins.Value();
    // story_progress is JSON inside a string. City 2 with subLvl 1 means that step 0 of this city
    // is beaten and step 1 is still open, as the checks below show.
    Answer(Result(R"({"experiencePoints":60,"rewards":{"game":{"coins":7}},
                      "attribute":{"story_progress":"{\"it\":{\"city\":2,\"subLvl\":1}}"}})"),
           [] { Tessavo::Game::Story::Instance.IncProgress({}); });
    EXPECT_EQ(player.Coins.Value(), coins + 7);
    EXPECT_EQ(player.EXP.Level, 2);
    EXPECT_TRUE(Tessavo::Game::Story::Instance.IsDefeated(2, 0));
    EXPECT_FALSE(Tessavo::Game::Story::Instance.IsDefeated(2, 1));

    API<ScoreRes> request(APIs::Score);
    EXPECT_EQ(request.ToString(), R"({"api":"Score","args":"{}"})");
    // The points are text where a number is expected. The request must still complete, with
    // `success` false, so that whoever waits for it is not left waiting.
    Answer(Result(R"({"experiencePoints":"lots"})"), [&] { request.RunScript(); });
    ASSERT_TRUE(request.RunScript().IsDone());
    EXPECT_FALSE(request.RunScript().Result().success);
}

TEST_F(Replies, OnlineRequestsReadOnlyTheFormsTheyKnow)
{
    using Online = BrainCloudServicesMulti;
    Watch(Online::OnFailMatchMaking);
    Online::OnSuccessSendSubmitTurnCard.Add(this, [this](bool) { outcomes.emplace_back("sent"); });
    Online::OnFailSendSubmitTurnCard.Add(this, [this](bool) { outcomes.emplace_back("unsent"); });
    Online::OnVersionFailed.Add(this,
                                [this](const Json& turns) { outcomes.push_back("behind " + ToText(turns)); });
    Online::OnCallbackSendChatMessage.Add(this, [this](bool result, Text sent) {
        outcomes.push_back(fmt::format("said {} {}", result, sent));
    });
    Online::OnChannelConnectChat.Add(
        this, [this](bool result, const DataChat* history, const DataChat& local) {
            // A null history is told apart from an empty one: "-" for a failed join, 0 for one
            // whose `messages` are not a list.
            const std::string count = history ? std::to_string(history->listMessages.size()) : "-";
            outcomes.push_back(fmt::format("joined {} {} {}", result, count, local.channelId));
        });

    const auto search = [] { Online::instance->MatchMaking("{}"); };
    const auto submit = [](bool isValidate) {
        return [isValidate] { Online::instance->SendSubmitTurn("{}", isValidate, true); };
    };
    const auto say = [] { Online::instance->SendChatMessage("{}"); };
    const auto join = [] { Online::instance->ChannelConnect("c", 30, DataChat("mine", "", "", "", "", {})); };
    const std::string message = R"({"date":"5","ver":"1","msgId":"m","chId":"c",)"
                                R"("from":{"id":"p","name":"P","pic":"f_01"},"content":{"text":"ciao"}})";
    const std::string notFound = "404 Error Format Json";
    // An empty list means that no event may come. CreateMatchSuccess counts only directly under
    // the script's `data`; one level deeper it gives 404. An accepted turn is announced when
    // isValidate is false and passes in silence when it is true. A VersionFailed reply hands on
    // its turns, null if they are no list, and raises nothing without `data`.
    const struct {
        std::function<void()> request;
        std::string reply;
        std::vector<std::string> outcomes;
    } cases[] = {
        {search, Script(R"({"NO_MATCHES":true})"), {}},
        {search, Script(R"({"data":"CreateMatchSuccess"})"), {}},
        {search, Script(R"({"data":"CreateMatchFailed"})"), {notFound}},
        {search, Script(R"({"data":{"data":"CreateMatchSuccess"}})"), {notFound}},
        {search, R"({"status":200,"data":{}})", {notFound}},
        {submit(false), Script("{}"), {"sent"}},
        {submit(true), Script("{}"), {}},
        {submit(false), R"({"status":200,"data":{}})", {}},
        {submit(true), Script(R"({"message":"VersionFailed","data":{"turns":[1]}})"), {"behind [1]"}},
        {submit(false), Script(R"({"message":"VersionFailed","data":{"turns":"all"}})"), {"behind null"}},
        {submit(false), Script(R"({"message":"VersionFailed"})"), {}},
        {say, Result(R"({"messageSent":"ciao"})"), {"said true ciao"}},
        {say, Result("{}"), {"said false "}},
        {say, Script("{}"), {"said false "}},
        {join,
         R"({"status":200,"data":{"messages":[)" + message + "," + message + "]}}",
         {"joined true 2 mine"}},
        {join, R"({"status":200,"data":{"messages":"none"}})", {"joined true 0 mine"}},
        {join, R"({"status":200,"data":{"messages":[{"date":"soon"}]}})", {"joined false - mine"}},
    };
    // None of the rows carries lastSocialAction, so 5 has to survive them all, and only the later
    // reply with 77 replaces it.
    User::lastSocialAction = 5;
    for (const auto& each : cases) {
        Answer(each.reply, each.request);
        EXPECT_THAT(outcomes, testing::ElementsAreArray(each.outcomes)) << each.reply;
        EXPECT_FALSE(Online::BUSY_SUBMIT_TURN) << each.reply;
    }
    EXPECT_EQ(User::lastSocialAction, 5);
    Answer(Result(R"({"messageSent":"ciao","lastSocialAction":77})"), say);
    EXPECT_EQ(User::lastSocialAction, 77);
}

TEST(RequestTexts, HaveTheirExactFormWhateverAPlayerTypes)
{
    // DATETIME is compared to the second, which the machine's clock could not satisfy, so the game
    // driver has to exist before the texts are made.
    LocalDriver game;
    using namespace JsonStringServices;
    // Compares the whole text, so the order of members and their kinds count too: opponentIndex 0
    // is sent as the string "0", while SCORE 0 stays a number.
    EXPECT_EQ(
        FormatJsonScore(0, "Single", 50, 70, 0, 3, 20, "", "", "", false, 0, true),
        R"({"api":"score","args":{"DATETIME":"2026-01-15T12:00:00","WON":0,"MODE":"Single","PLY_SCORE":50,)"
        R"("OPP_SCORE":70,"SCORE":0,"USER_LEVEL":3,"SCORE_EXPERIENCE":20,"OPP_ID":"","matchID":"",)"
        R"("WorldId":"","unlockStar":false,"opponentIndex":"0","alreadyPlayed":true}})");
    // Quote, backslash and line break are escaped, and the percent sign is not taken for a
    // placeholder.
    EXPECT_EQ(FormatJsonUpdateUserName("a\"\\\n%name"),
              R"({"api":"updateuserinfo","args":{"name":"a\"\\\n%name"}})");
    EXPECT_EQ(FormatJsonFriends(), R"({"api":"getfriendslist"})");
    EXPECT_EQ(FormatJsonVideoRewardHeart(), R"({"api":"videorewardheart","args":{}})");
    EXPECT_EQ(FormatJsonWheelReward(R"({"gems":2})"),
              R"({"api":"wheelreward","args":{"rewards":{"gems":2}}})");
    EXPECT_EQ(FormatQuitMatch("m", "t", "3", true, "9"),
              R"({"api":"quitmatch","args":{"matchId":"m","toId":"t","userLevel":"3","penality":"true",)"
              R"("balance":"9"}})");
    EXPECT_EQ(FormatJsonAutoMatchMaking(7), R"({"api":"automatchmaking","args":{"lastSocialAction":7}})");
    // The message contains "%toId", the name of another member, and has to come through unchanged
    // instead of receiving the value b.
    EXPECT_EQ(
        FormatChatSendMessage("a_b", R"(say "%toId" \ ")", true, true, false, "b", "m_02", "", 9),
        R"({"api":"chatsendmessage","args":{"channelId":"a_b","message":"say \"%toId\" \\ \"",)"
        R"("toId":"b","isGame":true,"isFriend":false,"isFirst":true,"fromAvatar":"m_02","toSessionId":"",)"
        R"("lastSocialAction":9}})");
}

TEST(Presence, AFriendIsOnlineOnlyWithAConnection)
{
    const engine::Object listener;
    std::vector<std::string> heard;
    BrainCloudServicesGeneral::OnSuccessStatusFriends.Add(
        &listener, [&](Text id, Text, bool online) { heard.push_back(id + (online ? " on" : " off")); });
    // Here a is online with a connection, b claims to be online without one, and c has one but is
    // offline. d lacks `online` and the last text is broken JSON, so neither raises an event.
    for (const char* message : {R"({"data":{"from":{"id":"a","name":"A","cxs":[{}]},"online":true}})",
                                R"({"data":{"from":{"id":"b","name":"B"},"online":true}})",
                                R"({"data":{"from":{"id":"c","name":"C","cxs":[{}]},"online":false}})",
                                R"({"data":{"from":{"id":"d","name":"D","cxs":[{}]}}})", "{"})
        BrainCloudServicesGeneral::RTTPresenceCallback(message);
    EXPECT_THAT(heard, ElementsAre("a on", "b off", "c off"));
}
