// Plays many whole matches at once against a briscola-server on loopback, and measures how long a card takes
// from its sender to the opponent's channel. Fails when a turn is lost, doubled or out of order.

#include "driver/ChildProcess.h"
#include "driver/TemporaryFolder.h"
#include "engine/text/Strings.h"
#include "server/net/HttpServer.h"

#include <CLI/CLI.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int cardsInDeck = 40;
// The ready turn that the second seat submits takes version 1, so card 0 goes out as version 2 and
// card 39 as version 41.
constexpr int firstCardVersion = 2;
constexpr int httpVersion = 11;
// Grace after the last pace has run out, before PlayAll stops waiting and counts the missing turns
// as lost.
constexpr std::chrono::seconds patience(20);

// A logged-in player with an open channel.
class Player {
public:
    // Blocks until the player is logged in and listening. One connection carries the HTTP calls,
    // the other becomes the WebSocket for events.
    Player(asio::io_context& io, const tcp::endpoint& server, int number) : calls(io), channel(io)
    {
        for (tcp::socket* socket : {&calls, &channel.next_layer()}) {
            socket->connect(server);
            // Without this, Nagle's algorithm could hold back small writes and add to the measured
            // delay.
            socket->set_option(tcp::no_delay(true));
        }
        const Json login =
            Call(Envelope("authenticate", {{"type", "Email"},
                                           {"externalId", fmt::format("device-of-the-bench-{}", number)},
                                           {"secret", "s"},
                                           {"forceCreate", true}}));
        token = login.at("token");
        id = login.at("data").at("profileId");
        channel.handshake("localhost", "/events");
        channel.write(asio::buffer(Json{{"token", token}}.dump()));
        // Takes the first event off the channel, so that the next read belongs to matchmaking.
        NextEvent();
    }

    void Run(const std::string& api, const Json& arguments) { Call(Script(api, arguments)); }

    Json NextEvent()
    {
        beast::flat_buffer event;
        channel.read(event);
        return Json::parse(beast::buffers_to_string(event.data()));
    }

    // Only writes the request. AwaitReply has to follow before the same player sends again, or
    // replies pile up unread on the connection. The arguments are taken by value because the
    // coroutine may outlive the caller's temporaries.
    awaitable<void> Send(std::string api, Json arguments)
    {
        const Request request = Script(api, arguments);
        co_await http::async_write(calls, request, use_awaitable);
    }

    awaitable<void> AwaitReply()
    {
        http::response<http::string_body> response;
        co_await http::async_read(calls, replies, response, use_awaitable);
    }

    // The text is searched, not parsed, so that the measuring side stays the quicker one.
    awaitable<void> AwaitCard(std::string card, int cardsPlayed)
    {
        beast::flat_buffer buffer;
        co_await channel.async_read(buffer, use_awaitable);
        // The closing quote added to the card below keeps it from matching a longer name that
        // starts the same way.
        const std::string event = beast::buffers_to_string(buffer.data()), key = R"("throwed":")";
        int count = 0;
        for (std::size_t at = event.find(key); at != event.npos; at = event.find(key, at + 1)) ++count;
        // An event repeats the turns so far: after the third card it must hold three thrown cards,
        // and the last one must be deck[2]. A lost or doubled turn changes the count, a swapped
        // one changes the last card.
        if (count != cardsPlayed || event.rfind(key + card + '"') != event.rfind(key))
            throw std::runtime_error("a turn was lost, doubled or out of order");
    }

    std::string id;

private:
    using Request = http::request<http::string_body>;

    Request Envelope(const std::string& operation, const Json& data) const
    {
        Request request(http::verb::post, "/call", httpVersion,
                        Json{{"operation", operation}, {"token", token}, {"data", data}}.dump());
        // Sets the Content-Length, by which the server finds the end of the body on a connection
        // that stays open.
        request.prepare_payload();
        return request;
    }

    Request Script(const std::string& api, const Json& arguments) const
    {
        // The script's request travels as a string of JSON inside the JSON envelope, hence the
        // second dump.
        return Envelope("runScript", {{"name", "scripts/APIs"},
                                      {"request", Json{{"api", api}, {"args", arguments}}.dump()}});
    }

    Json Call(const Request& request)
    {
        http::write(calls, request);
        http::response<http::string_body> response;
        http::read(calls, replies, response);
        return Json::parse(response.body());
    }

    tcp::socket calls;
    beast::websocket::stream<tcp::socket> channel;
    // Keeps the bytes read past the end of one response for the next read, so Call and AwaitReply
    // must share it.
    beast::flat_buffer replies;
    std::string token;
};

// Two players, paired and ready.
class Table {
public:
    // Table 3 gets players 6 and 7, so no two players share a device name. The constructor blocks
    // until its pair is matched, and PlayAll builds the tables one by one.
    Table(asio::io_context& io, const tcp::endpoint& server, int number)
        : seats{Player(io, server, 2 * number), Player(io, server, 2 * number + 1)}
    {
        for (Player& player : seats) player.Run("automatchmaking", Json::object());
        // Each channel delivers two events here, first the match and then its opening state with
        // the deck. Both must be read from both players, or later reads would be out of step.
        for (Player& player : seats) {
            matchId = player.NextEvent()["data"]["matchId"];
            deck = engine::Split(
                player.NextEvent()["data"]["status"]["history"][0]["matchState"]["deck"].get<std::string>(),
                '|');
        }
        // The second seat's turn opens the match, and both channels report it. Once those events
        // are read, the next one on either channel is the first card.
        seats[1].Run("submitasyncmatchturn", {{"matchId", matchId}, {"version", 1}});
        for (Player& player : seats) player.NextEvent();
    }

    // Delays count from when a card was due, so a stall is charged to every card that it holds up.
    awaitable<void> Play(Clock::time_point due, Clock::duration pace, std::vector<double>& delays)
    {
        asio::steady_timer timer(co_await asio::this_coro::executor);
        // The due times are fixed in advance and don't shift when a card is late: the timer for a
        // time already past fires at once, and the match catches up.
        for (int card = 0; card < cardsInDeck; ++card, due += pace) {
            // Even cards come from seat 0 and odd ones from seat 1, whatever the cards are.
            Player &mover = seats[card % 2], &opponent = seats[1 - card % 2];
            timer.expires_at(due);
            co_await timer.async_wait(use_awaitable);
            co_await mover.Send("submitasyncmatchturn", Turn(mover, card));
            co_await opponent.AwaitCard(deck[card], card + 1);
            // Taken before the mover's own event and reply are awaited, so that these don't count.
            const Milliseconds delay = Clock::now() - due;
            // The mover hears of its own card too. Left unread, that event would be mistaken for
            // the opponent's next card.
            co_await mover.AwaitCard(deck[card], card + 1);
            co_await mover.AwaitReply();
            delays.push_back(delay.count());
        }
    }

private:
    Json Turn(const Player& mover, int card) const
    {
        // An odd card answers the one before it: card 3 goes out as version 5 with deck[2] as the
        // card taken, while card 2 takes none.
        const Json answered = card % 2 == 0 ? Json::array() : Json::array({deck[card - 1]});
        return {{"matchId", matchId},
                {"version", firstCardVersion + card},
                {"matchState", {{"throwed", deck[card]}, {"taked", answered}, {"type", "PLAYER"}}},
                {"currentPlayer", mover.id}};
    }

    std::array<Player, 2> seats;
    std::string matchId;
    std::vector<std::string> deck;
};

// The delay of every turn that reached both players.
std::vector<double> PlayAll(int matches, Clock::duration pace)
{
    // Declared before the process, so it is destroyed after the server that uses it.
    const TemporaryFolder data;
    // Port 0 lets the system choose a free port; the server's first line ends with the one it got.
    ChildProcess process("briscola-server", {"--listen", "127.0.0.1:0", "--data-dir", data.Path()});
    const std::string address = process.ReadLine().value();
    const tcp::endpoint server(asio::ip::address_v4::loopback(),
                               std::stoi(address.substr(address.rfind(':') + 1)));

    asio::io_context io;
    std::deque<Table> tables;
    for (int number = 0; number < matches; ++number) tables.emplace_back(io, server, number);

    std::vector<double> delays;
    const Clock::time_point start = Clock::now() + pace;
    // Spreads the matches evenly over one pace: 500 matches at 1000 ms start 2 ms apart, instead
    // of all sending at once. The coroutines share `delays` without a lock, because only this
    // thread runs `io`.
    for (int number = 0; number < matches; ++number)
        asio::co_spawn(io, tables[number].Play(start + pace * number / matches, pace, delays),
                       [](std::exception_ptr error) {
                           // Leaves through run_until, so one bad turn ends the whole run and is
                           // reported by main.
                           if (error) std::rethrow_exception(error);
                       });
    // Returns early when every match is done. At the deadline, unfinished matches have added only
    // their completed turns.
    io.run_until(start + pace * cardsInDeck + patience);
    return delays;
}

} // namespace

int main(int argc, char** argv)
try {
    int matches = 500, pace = 1000;
    CLI::App parser("Many matches at once on one briscola-server");
    parser.add_option("--matches", matches)->check(CLI::PositiveNumber)->capture_default_str();
    parser.add_option("--pace", pace, "Milliseconds between two cards of a match")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(parser, argc, argv);

    // Each match keeps four sockets open on this side alone, 2000 for the default 500 matches.
    server::AllowManyConnections();
    std::vector<double> delays = PlayAll(matches, std::chrono::milliseconds(pace));
    std::ranges::sort(delays);
    // 500 matches should give 20000 delays; whatever is short of that never reached both players.
    const std::size_t lost = matches * cardsInDeck - delays.size();
    fmt::print("{} matches, a card every {} ms in each: {} turns, {} lost\n", matches, pace, delays.size(),
               lost);
    for (const int percentile : {50, 99, 100})
        fmt::print("to the opponent, percentile {:3}: {:.2f} ms\n", percentile,
                   delays.at((delays.size() - 1) * percentile / 100));
    return lost == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench-Matches: {}\n", error.what());
    return EXIT_FAILURE;
}
