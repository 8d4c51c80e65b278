#pragma once

#include "driver/DriverProcess.h"
#include "driver/TemporaryFolder.h"
#include "online/OnlinePlayer.h"

#include <gmock/gmock.h>

// Two games, each in a process of its own, at one table through a real server. Their clocks advance in
// turns. Anna, who leads, animates at the fastest speed and Bruno at the slowest.
class TwoPlayers : public testing::Test {
protected:
    static constexpr double tick = 0.25;

    struct Unseated {};

    explicit TwoPlayers(int seed = 1);
    // Leaves both on a new player's first screen.
    explicit TwoPlayers(Unseated, int seed = 1);
    void TearDown() override;

    void StartServer();
    void Tick();
    // Throws, saying what both see, when `seconds` pass first. Both do what `act` says at each tick.
    void Until(const std::string& what, const std::function<bool()>& holds, double seconds = 30,
               const std::function<void()>& act = {});
    void PlayUntil(const std::string& what, const std::function<bool()>& holds);
    void PlayToTheEnd();
    void Press(OnlinePlayer& player, const std::string& control);
    void Choose(OnlinePlayer& player, bool rematch);

    // The first column of the first row.
    std::string AtServer(const std::string& query, const char* file = "backend.sqlite") const;
    // Of the latest match.
    Driver::Json History() const;
    // Its table holds each card once, and its points are those that the rules give for the server's history.
    void ExpectServersResult(const OnlinePlayer& player) const;

    int seed;
    TemporaryFolder serverData, annasData, brunosData;
    std::optional<ChildProcess> server;
    std::string address;
    std::optional<DriverProcess> annasGame, brunosGame;
    OnlinePlayer anna, bruno;
    std::string annasId;

private:
    Driver& StartGame(std::optional<DriverProcess>& game, const TemporaryFolder& data, int animationSpeed);
};
