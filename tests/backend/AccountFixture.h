/*
 * Runs each account test twice, once with the embedded backend and once with a server process.
 * SetUp starts the server if one is needed, but a test starts the game itself, so it can prepare
 * the data first. The address is shared state: it is empty for the embedded backend, and otherwise
 * tells the game, and a restarted server, where to meet.
 */
#pragma once

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "driver/DriverProcess.h"
#include "driver/LocalDriver.h"
#include "economy/InitializeRemoteServices.h"
#include "state/User.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

enum class Road { Embedded, Server };

// The game from scene "main" on, against the embedded backend or a real `briscola-server`.
class AccountFixture : public testing::TestWithParam<Road> {
protected:
    void SetUp() override { StartServer(); }

    void TearDown() override
    {
        // A test may end without a running game, and then there are no errors to ask for.
        if (!game) return;
        EXPECT_THAT(game->See()["errors"], testing::IsEmpty());
    }

    // On the address that it had before, if it had one.
    void StartServer()
    {
        if (GetParam() == Road::Embedded) return;
        // Port 0 lets the system choose a free port, and the server's first line of output names
        // the result. A restart reuses the part after the slashes, so a running game can find the
        // server again.
        const std::string listen = address.empty() ? "127.0.0.1:0" : address.substr(address.find("//") + 2);
        server.emplace("briscola-server", std::vector<std::string>{"--listen", listen, "--data-dir",
                                                                   serverData.Path(), "--content", content});
        address = server->ReadLine().value();
    }

    void Start()
    {
        game.emplace(
            Options{.dataDir = data.Path(), .server = address, .contentDir = content, .scene = "main"});
    }

    void StartAndLogIn()
    {
        Start();
        WaitForLogin();
        WaitForStartUp();
    }

    void WaitForLogin() { game->WaitUntil("a login", BCConfig::Available); }

    void WaitForStartUp()
    {
        // The pause gives the overlay time to open. Without it, the wait below could succeed
        // before the overlay has appeared.
        game->Wait(0.6);
        game->WaitUntil(
            "the overlay to close", [&] { return !game->HasMenu("PopUpLoadingMenu"); }, 6);
    }

    // Another run of the game, in a process of its own.
    void RunOnce(const std::filesystem::path& folder, double seconds = 1)
    {
        std::vector<std::string> options{"--scene", "main", "--content", content};
        if (server) options.insert(options.end(), {"--server", address});
        DriverProcess(folder, options).Wait(seconds);
    }

    void RunSql(const std::string& sql)
    {
        // The game or server may hold a lock on the database, so SQLite retries for up to 5
        // seconds before it gives up.
        constexpr int patienceMilliseconds = 5000;
        const auto file = (server ? serverData : data).Path() / "backend.sqlite";
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE, patienceMilliseconds).exec(sql);
    }

    int CoinsAtBackend()
    {
        // No answer has arrived while the balance is -1, so a balance from before cannot be
        // mistaken for the backend's reply.
        USER_COINS::BALANCE = -1;
        BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
        game->WaitUntil("the user info", [] { return USER_COINS::BALANCE >= 0; });
        return USER_COINS::BALANCE;
    }

    // Members are destroyed in reverse order: the game ends before its server, and both before the
    // folders they use.
    TemporaryFolder data, serverData;
    std::filesystem::path content = engine::Resources::InstalledFolder() / "backend";
    std::optional<ChildProcess> server;
    std::string address;
    std::optional<LocalDriver> game;
    engine::Object listener;
};

// Names the suite and creates both variants of it, whose tests end in "Embedded" or "Server".
#define OVER_BOTH_ROADS(Suite)                                                                               \
    using Suite = AccountFixture;                                                                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Road::Embedded, Road::Server), [](const auto& info) {  \
        return info.param == Road::Embedded ? "Embedded" : "Server";                                         \
    })
