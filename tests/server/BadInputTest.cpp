/*
 * Feeds the server spoilt input on two levels. BadInput calls the backend within the test and
 * compares the stored data and the events around each refused request. The ServerProcess tests
 * start the real program and write raw bytes to its port, to see that it goes on answering good
 * calls and still ends with exit code 0.
 */
#include "driver/ChildProcess.h"
#include "server/core/Database.h"
#include "support/TestBackend.h"

#include <arpa/inet.h>
#include <csignal>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

struct BadInput : testing::Test, TestBackend {
    // Every row of every table.
    std::string Stored()
    {
        // Runs the cells together into one text, which is enough to notice a change by comparing
        // two results.
        std::string text;
        for (const std::string& table :
             database.FindTexts("SELECT name FROM sqlite_schema WHERE type = 'table'"))
            for (SQLite::Statement row = database.Query(("SELECT * FROM " + table).c_str());
                 row.executeStep();)
                for (int column = 0; column < row.getColumnCount(); ++column)
                    text += row.getColumn(column).getString();
        return text + database.FindText("SELECT group_concat(history) FROM matches").value();
    }

    // Builds arguments that are wrong in one place each: the whole replaced by one of 8 wrong
    // values, then each key removed once and replaced 8 times. Two keys therefore give 8 + 2 * 9 =
    // 26 variants, and ten keys give 98.
    static std::vector<Json> Spoilt(const Json& arguments)
    {
        const Json wrongValues = Json::parse(R"([null, true, -1, 1e99, "", "_", [[]], {"a": {}}])");
        std::vector<Json> variants(wrongValues.begin(), wrongValues.end());
        for (const auto& [key, value] : arguments.items()) {
            // Adds a fresh copy and changes that, so the valid arguments stay as they are for the
            // next variant.
            variants.emplace_back(arguments).erase(key);
            for (const Json& wrong : wrongValues) variants.emplace_back(arguments)[key] = wrong;
        }
        return variants;
    }

    Player anna = LogIn("anna"), bruno = LogIn("bruno");
    // A second connection to the backend's file. It is declared after the players, so they have
    // logged in before it opens.
    server::Database database{folder.Path() / "backend.sqlite"};
};

TEST_F(BadInput, ARefusedRequestLeavesNoTraceAndSendsNoEvent)
{
    GoOnline(anna);
    GoOnline(bruno);
    MakeFriends(anna, bruno);
    Request(bruno, "automatchmaking");
    Request(anna, "automatchmaking");
    // The match id is known only from the event, which is why both players went online before
    // asking for a match.
    const Json matchId = TakeEvents(anna).at(0)["data"]["matchId"];
    // Takes version 1, so that the turn with version 2 among the requests is the next one.
    Request(anna, "submitasyncmatchturn", {{"matchId", matchId}, {"version", 1}});
    // The smaller id comes first and the dashes are dropped, so both players get the same name:
    // "b-2" and "a-1" give "a1_b2".
    std::string channel = std::min(anna.Id(), bruno.Id()) + '_' + std::max(anna.Id(), bruno.Id());
    std::erase(channel, '-');
    // The tournament is JSON text inside the JSON answer and has to be parsed once more. The clock
    // is set just past its end, so the tournament requests meet one that is over.
    now =
        Json::parse(anna.data["attributes"]["torneo"].get<std::string>())["endTime"].get<std::int64_t>() + 1;

    const Json card{{"throwed", "coppe1"}, {"taked", Json::array()}, {"type", "PLAYER"}};
    // Each name is paired with arguments in their unspoilt form. A new request belongs here with
    // valid values, or its variants would be refused for another reason than the spoilt one.
    const Json requests{
        {"submitasyncmatchturn",
         {{"matchId", matchId}, {"version", 2}, {"matchState", card}, {"currentPlayer", anna.Id()}}},
        {"quitmatch", {{"matchId", matchId}, {"penality", "true"}}},
        {"challengeagain", {{"toId", bruno.Id()}, {"firstPlayer", anna.Id()}}},
        {"automatchmaking", {{"type", "bot"}}},
        {"chatsendmessage",
         {{"channelId", channel}, {"message", "Ciao"}, {"toId", bruno.Id()}, {"isGame", false}}},
        {"chatdeletefriend", {{"channelId", channel}}},
        {"invitefriend", {{"toId", bruno.Id()}, {"unBlock", true}}},
        {"subscribeTournament", {{"regione", "Lazio"}, {"refuse", false}}},
        {"getTournamentLeaderboard", {{"type", "principianti"}, {"division", "1"}}},
        {"wheelreward", {{"rewards", {{"coins", 25}}}}},
        {"score",
         {{"DATETIME", "1"},
          {"WON", 1},
          {"MODE", "StoryMode"},
          {"PLY_SCORE", 70},
          {"OPP_SCORE", 50},
          {"SCORE", 70},
          {"USER_LEVEL", 1},
          {"WorldId", "it"},
          {"unlockStar", true},
          {"opponentIndex", "0"}}}};
    for (const auto& [api, arguments] : requests.items()) {
        for (const Json& spoilt : Spoilt(arguments)) {
            // Taken anew for each variant, because one that was accepted may have changed the
            // data.
            const std::string before = Stored();
            events.clear();
            const int status = Request(anna, api, spoilt)["status"];
            // Some variants are still acceptable, so 200 passes. A refusal has to be 400 with the
            // same data and no event, and another status fails.
            EXPECT_TRUE(status == 200 || (status == 400 && Stored() == before && events.empty()))
                << api << ' ' << spoilt;
        }
    }
}

// A connection that writes whatever it is given.
class RawConnection {
public:
    RawConnection(std::uint16_t port, const std::string& bytes)
    {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The server may already have closed the connection. Without MSG_NOSIGNAL the write would
        // then end the whole test program with a signal.
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // A copy would close the same descriptor a second time.
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(descriptor); }

    // Returns when the server closes the connection or reading fails, and blocks for as long as it
    // stays open and silent.
    std::string ReadToEnd()
    {
        std::string text;
        for (char byte = 0; read(descriptor, &byte, 1) == 1;) text += byte;
        return text;
    }

private:
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

std::string Post(const std::string& body)
{
    // HTTP/1.0 without keep-alive lets the server close after its answer, which is what ends
    // ReadToEnd. The length is that of the body, so "{}" is sent with 2.
    return fmt::format("POST /call HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

// The opening of a real-time channel, and then what is not a frame, or one that never ends.
std::string Channel(const std::string& frames)
{
    return "GET /events HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n" +
           frames;
}

TEST(ServerProcess, ServesOthersThroughJunkAndStopsCleanly)
{
    const TemporaryFolder data;
    // Port 0 lets the system choose a free one, and the server's first line of output tells which.
    ChildProcess server("briscola-server", {"--listen", ":0", "--data-dir", data.Path()});
    const std::string address = server.ReadLine().value();
    ASSERT_THAT(address, testing::StartsWith("http://127.0.0.1:"));
    const auto port = std::uint16_t(std::stoi(address.substr(address.rfind(':') + 1)));
    const std::string goodCall = Post(R"({"operation": "remoteConfig"})");

    // The header promises five bytes more than are sent. This and the next four connections are
    // named so that they stay open to the end of the test, while the good call is answered and the
    // server is stopped.
    const RawConnection halfSent(port, goodCall.substr(0, goodCall.size() - 5));
    const RawConnection junk(port, std::string(500, '\xFE'));
    const RawConnection oversized(port, Post(std::string(1 << 20, 'x')));
    const RawConnection junkEvents(port, Channel(std::string(500, '\xFE')));
    // Announces far more data than ever follows.
    const RawConnection endlessEvent(port, Channel(std::string{'\x81', '\xFF'} + std::string(12, '\x7F')));
    EXPECT_THAT(RawConnection(port, Post(std::string(50'000, '['))).ReadToEnd(),
                HasSubstr(R"("status":400)"));
    EXPECT_THAT(RawConnection(port, "GET /files/../rules.json HTTP/1.0\r\n\r\n").ReadToEnd(),
                HasSubstr("404"));
    EXPECT_THAT(RawConnection(port, goodCall).ReadToEnd(), HasSubstr(R"("status":200)"));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(ServerProcess, AnOversizedCallIsAnsweredAtOnceAndOthersServedOn)
{
    const TemporaryFolder data;
    ChildProcess server("briscola-server", {"--listen", ":0", "--data-dir", data.Path()});
    const std::string address = server.ReadLine().value();
    const auto port = std::uint16_t(std::stoi(address.substr(address.rfind(':') + 1)));
    const std::string head = "POST /call HTTP/1.1\r\nHost: a\r\n";
    // One chunk carries its size in hexadecimal, here 100000 for 1 MiB. Three of them make a body
    // of 3 MiB whose length is not declared in advance.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 20, std::string(1 << 20, '['));

    // The first call declares 4 MiB and sends 1000 bytes, so an answer can come only if the server
    // judges the declared length without waiting for the rest.
    const std::pair<const char*, std::string> calls[] = {
        {"declared but not sent", head + "Content-Length: 4194304\r\n\r\n" + std::string(1000, '[')},
        {"sent whole", head + fmt::format("Content-Length: {}\r\n\r\n", 4 << 20) + std::string(4 << 20, '[')},
        {"in chunks", head + "Transfer-Encoding: chunked\r\n\r\n" + chunk + chunk + chunk + "0\r\n\r\n"},
    };
    for (const auto& [how, bytes] : calls) {
        RawConnection call(port, bytes);
        const std::string answer = call.ReadToEnd(); // so the server closes the connection after answering
        // The HTTP status is 200 even for a refused call, and the refusal stands in the JSON body.
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200")) << how;
        EXPECT_THAT(answer, HasSubstr(R"({"status":400,"reason_code":40001,)")) << how;
        // Asked on a new connection after each oversized call, to show that the server is still
        // serving others.
        EXPECT_THAT(RawConnection(port, Post(R"({"operation": "remoteConfig"})")).ReadToEnd(),
                    HasSubstr(R"("status":200)"))
            << how;
    }
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

} // namespace
