/*
 * Runs a real backend inside the test process, with its own folder and a clock that moves only
 * when told to. Requests go through Call as JSON text, the same form that the backend's Handle
 * takes and returns. LogIn yields the Player whose token the other helpers pass on, and channel
 * events collect under that token until they are taken.
 */
#pragma once

#include "driver/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "server/Backend.h"

#include <nlohmann/json.hpp>
#include <utility>

// A backend of its own with a clock that the test sets, called directly.
class TestBackend {
public:
    using Json = nlohmann::ordered_json;

    struct Player {
        std::string token;
        Json data; // of the login's reply

        std::string Id() const { return data["profileId"]; }
    };

    TestBackend() { Restart(); }

    void Restart()
    {
        // The old backend has to let go of the folder before a new one opens it. The folder, the
        // clock and the collected events survive the restart.
        backend.reset();
        backend.emplace(server::Backend::Setup{folder.Path(),
                                               engine::Resources::InstalledFolder() / "backend",
                                               [this] { return now; }, 1, "/files/"});
    }

    Json Call(const std::string& token, const std::string& operation, Json data = Json::object())
    {
        return Json::parse(
            backend->Handle(Json{{"operation", operation}, {"token", token}, {"data", data}}.dump()));
    }

    Player LogIn(const std::string& device)
    {
        // The device name is part of the identity, so different names make different players.
        const Json identity{{"type", "Email"},
                            {"externalId", "device-of-the-tests-" + device},
                            {"secret", "s"},
                            {"forceCreate", true}};
        const Json reply = Call("", "authenticate", identity);
        // at() throws when the login failed and its reply lacks a token or data.
        return {reply.at("token"), reply.at("data")};
    }

    // The script's response, or the whole reply of a failed call.
    Json Request(const Player& player, const std::string& api, Json arguments = Json::object())
    {
        // The script's request is itself sent as a string, JSON within JSON, hence the dump below.
        const Json request{{"api", api}, {"args", arguments}};
        const Json reply =
            Call(player.token, "runScript", {{"name", "scripts/APIs"}, {"request", request.dump()}});
        return reply["status"] == 200 ? reply["data"]["response"] : reply;
    }

    Json UserData(const Player& player) { return Request(player, "UserInfo", "{}")["data"]; }

    int Coins(const Player& player) { return UserData(player)["currency"]["coins"]["balance"]; }

    // A finished game, a second after the one before; `changes` replaces arguments of the single-player form.
    Json Score(const Player& player, bool won, const Json& changes = Json::object())
    {
        // Reading the time also advances the clock by 1000 milliseconds, so consecutive games have
        // different DATETIME values.
        Json game{{"DATETIME", std::to_string(now += 1000)},
                  {"WON", int(won)},
                  {"MODE", "Single"},
                  {"PLY_SCORE", won ? 70 : 50},
                  {"OPP_SCORE", won ? 50 : 70},
                  {"SCORE", won ? 70 : 0},
                  {"USER_LEVEL", 1}};
        game.update(changes);
        return Request(player, "score", game);
    }

    server::Backend::ChannelId GoOnline(const Player& player)
    {
        // The token is copied, so the callback outlives the Player passed in; it also holds this
        // object's address, which therefore must not move.
        const auto keep = [this, token = player.token](const std::string& event) {
            events[token].push_back(Json::parse(event));
        };
        return backend->OpenChannel(player.token, keep).value();
    }

    // What came over the player's channel since this was last asked.
    std::vector<Json> TakeEvents(const Player& player) { return std::exchange(events[player.token], {}); }

    void MakeFriends(const Player& one, const Player& other)
    {
        // The invitation has to exist before the other side can accept it.
        Request(one, "invitefriend", {{"toId", other.Id()}, {"unBlock", false}});
        Request(other, "acceptfriend", {{"toId", one.Id()}});
        // This drops the events of other players too, including any that a test has not taken yet.
        events.clear();
    }

    // Members are destroyed in reverse order, so the backend goes first, while the folder, clock
    // and events that it uses still exist. Keep it last.
    std::map<std::string, std::vector<Json>> events; // by token
    TemporaryFolder folder;
    std::int64_t now = 1'768'478'400'000;
    std::optional<server::Backend> backend;
};
