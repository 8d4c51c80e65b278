/*
 * Shows the player model in labels that follow its change events, and offers separate entry points
 * for the steps of matchmaking. `PressButtonPlay` takes the callback chain of the base class,
 * while `play` goes through the typed API and the real-time channel. `BuildList` turns `Matches`
 * into rows, and tapping a row stores the opponent and asks for a match with that candidate.
 */
#include "harness/MultiTest.h"

#include "backend/JsonStringServices.h"
#include "backend/typed/API.h"
#include "harness/OpponentItem.h"
#include "online/BrainCloudServicesMulti.h"
#include "shell/UI_Manager.h"
#include "state/User.h"
#include "state/model/Player.h"
#include "state/model/Story.h"

#include <spdlog/spdlog.h>

namespace Tessavo::Temp {

using Game::Player;
using Parser::General::API;
using Parser::General::APIs;
using platform::BackendClient;
using Service = platform::RealTimeChannel::Service;
using Response = Parser::General::ResponseRes<Json>;

namespace {

void RTTListener(const std::string& event)
{
    spdlog::info("{}", event);
}

void queryMatchStateRTT(const std::string& event)
{
    spdlog::info("in_json: {}", event);
}

} // namespace

void MultiTest::OnStart()
{
    Player& player = Player::Instance;
    player.Name.Event.Add(this, [this](const std::string& name) { Name->SetText(name); });
    player.Coins.Event.Add(this, [this](int coins) { Coin->SetText(fmt::format("Coins: {}", coins)); });
    player.Gems.Event.Add(this, [this](int gems) { Gem->SetText(fmt::format("Gems: {}", gems)); });
    // `exp` refers into the static player, so level and percentage are read when the event fires,
    // not when it is subscribed.
    player.EXP.Event.Add(this, [this, &exp = player.EXP](int points) {
        XP->SetText(fmt::format("Level {} {} XP {}", exp.Level, exp.toPercent(), points));
    });
    FollowStoryProgress();
    User::OnUpdateDataUser.Add(this, &MultiTest::FollowStoryProgress);
}

// Each refresh of the player replaces the variable, and with it the subscription.
void MultiTest::FollowStoryProgress()
{
    auto& changed = Player::Instance.Story_Progress.Event;
    // Also covers a refresh that left the variable in place, where a second `Add` would report
    // each change twice.
    changed.RemoveAll(this);
    changed.Add(this, &MultiTest::ShowStoryProgress);
}

void MultiTest::ShowStoryProgress(const std::string& text)
{
    spdlog::info("s: {}", text);
    World->SetText("World: " + Player::Instance.WorldID.Value());
    const auto progress = Player::Instance.GetProgress();
    // Without progress the city, sub-level and boss labels keep their previous text; only the
    // world is updated.
    if (!progress) return;
    City->SetText(fmt::format("City: {}", progress->city));
    Sub->SetText(fmt::format("Sub: {}", progress->subLvl));
    boss->SetText(progress->atBoss ? "boss: True" : "boss: False");
}

void MultiTest::CallbackSuccessAutomaticMatchMaking()
{
    spdlog::info("CallbackSuccessAutomaticMatchMaking");
}

void MultiTest::EnableMatchMaking()
{
    // Adds no listeners of its own, so unless `StartSequence` is waiting on this step the answer
    // does not reach this component.
    BrainCloudServicesMulti::instance->EnableMatchMaking(JsonStringServices::ENABLE_MATCH_MAKING);
}

void MultiTest::play()
{
    // Both later calls depend on this reply's success, but the match request does not wait for the
    // channel to finish opening.
    API(APIs::EnableMatchMaking).RunScript().Then(engine::Bind(this, [this](const Response& reply) {
        if (!reply.success) return;
        enableRTT();
        AutomaticMatchMaking();
    }));
}

void MultiTest::AutomaticMatchMaking()
{
    BackendClient::Get().RunScript(
        BrainCloudServicesGeneral::SHORTCODE_SCRIPT_API, R"({"api":"automatchmaking","args":{}})",
        [](const std::string& reply) { spdlog::info("Success | {}", reply); },
        [](const platform::CallError& error) {
            spdlog::info("Failed | {}  {}  {}", error.status, error.reason, error.message);
        });
}

void MultiTest::enableRTT()
{
    platform::RealTimeChannel& channel = BackendClient::Get().Channel();
    // A channel that is already up goes straight to the match listener. Otherwise that listener
    // waits for the enable callback, while the general event listener is registered right away and
    // only in this case.
    if (channel.IsEnabled()) return onRTTEnabled();
    channel.Enable(engine::Bind(this, [this](const std::string&) { onRTTEnabled(); }), nullptr);
    channel.Register(Service::Event, RTTListener);
}

void MultiTest::onRTTEnabled()
{
    BackendClient::Get().Channel().Register(Service::AsyncMatch, queryMatchStateRTT);
}

void MultiTest::StartMatch(int index)
{
    // A row keeps the index it was built with, while `Matches` is public and may have shrunk
    // since.
    if (index < 0 || index >= std::ssize(Matches)) return;
    const Parser::General::MatchesFound& candidate = Matches[index];
    const Json arguments{{"playerName", candidate.playerName},
                         {"pictureUrl", candidate.pictureUrl},
                         {"playerRating", candidate.playerRating},
                         {"summaryFriendData", candidate.summaryFriendData},
                         {"playerId", candidate.playerId}};
    API(APIs::CreateAsyncMatch, arguments).RunScript().Then([](const Response& reply) {
        if (reply.success)
            spdlog::info("{} {} {}", reply.status, ToText(reply.data.value_or(Json())), reply.success);
    });
}

void MultiTest::BuildList()
{
    // An empty list changes nothing, so rows from an earlier call stay visible.
    if (Matches.empty()) return;
    // `exchange` empties `itemList` before the old rows are destroyed, so the loop below refills
    // it from scratch.
    for (const auto& row : std::exchange(itemList, {})) row->GetNode().Destroy();
    for (int index = 0; index < std::ssize(Matches); ++index) {
        // The first candidate reuses the permanent `Item`; three candidates therefore add two new
        // rows. `SetActive` below matters for `Item`, which is built hidden.
        ui::Button& row = index == 0 ? *Item : *itemList.emplace_back(AddRow());
        InitItem(row, Matches[index].playerName, UI_Manager::LoadBaseAvatar(Matches[index].pictureUrl),
                 index);
        row.SetActive(true);
    }
}

void MultiTest::InitItem(ui::Button& row, const std::string& name, const engine::Sprite& avatar, int index)
{
    row.GetNode().name = name;
    OpponentItem& item = *row.GetNode().Get<OpponentItem>();
    item.SetName(name);
    item.SetAvatar(avatar);
    // Needed for the reused first row: its old handler would stay, and one tap would start two
    // matches.
    row.OnClick.Clear();
    row.OnClick.Add(this, [this, name, avatar, index] {
        Player::Instance.CurrentOpponent = Game::Opponent{.Name = name, .Avatar = avatar};
        StartMatch(index);
    });
}

void MultiTest::IncProgress(int w)
{
    Parser::General::ScoreReq score;
    score.WON = w;
    Game::Story::Instance.IncProgress(score);
}

void MultiTest::ResetProgress()
{
    // Stores the text of an empty JSON object and ignores the reply, so the labels change only
    // with a later refresh of the player.
    API(APIs::UpdateUserAttr, Json{{"story_progress", "{}"}}).RunScript();
}

} // namespace Tessavo::Temp
