#pragma once

#include "driver/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "server/Backend.h"

#include <nlohmann/json.hpp>

// A backend of its own with a clock that the test sets, called directly.
class TestBackend {
public:
    using Json = nlohmann::ordered_json;

    struct Player {
        std::string token;
        Json data; // of the login's reply
    };

    TestBackend() { Restart(); }

    void Restart()
    {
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
        const Json identity{{"type", "Email"},
                            {"externalId", "device-of-the-tests-" + device},
                            {"secret", "s"},
                            {"forceCreate", true}};
        const Json reply = Call("", "authenticate", identity);
        return {reply.at("token"), reply.at("data")};
    }

    // The script's response, or the whole reply of a failed call.
    Json Request(const Player& player, const std::string& api, Json arguments = Json::object())
    {
        const Json request{{"api", api}, {"args", arguments}};
        const Json reply =
            Call(player.token, "runScript", {{"name", "scripts/APIs"}, {"request", request.dump()}});
        return reply["status"] == 200 ? reply["data"]["response"] : reply;
    }

    Json UserData(const Player& player) { return Request(player, "UserInfo", "{}")["data"]; }

    TemporaryFolder folder;
    std::int64_t now = 1'768'478'400'000;
    std::optional<server::Backend> backend;
};
