/*
 * Runs an Asio loop on one thread that takes connections and answers them from the backend. Accept
 * hands each socket to an HttpSession, which reads a request, answers it and reads the next; an
 * upgrade on /events moves the socket to an EventSession, whose first message must bring a login
 * token. Sessions are owned by their pending handlers alone, which hold shared pointers, so one
 * that starts no further operation is destroyed and its socket closes. As one thread runs the
 * handlers, their state needs no locks.
 */
#include "server/net/HttpServer.h"

#include "server/core/Json.h"

#include <array>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using namespace std::chrono_literals;
using Request = http::request<http::string_body>;

// For a whole request to arrive, including the wait for the next one on a kept connection, and for
// the WebSocket handshake.
constexpr auto requestTime = 30s;
constexpr auto longestSilence = 90s;
constexpr auto pauseAfterFailedAccept = 100ms;
constexpr auto lingerTime = 5s;
constexpr std::size_t longestBacklog = 1024; // events for a client that does not read
constexpr std::size_t largestMessage = 1024;
constexpr std::string_view filesPath = "/files/";
// How a channel ends whose token is no login, so that the game logs in again.
constexpr auto unknownLoginClose = websocket::close_code(4403);

// One real-time channel. It lives for as long as a read or a write of it is under way.
class EventSession : public std::enable_shared_from_this<EventSession> {
public:
    EventSession(Backend& backend, tcp::socket socket) : backend(backend), stream(std::move(socket)) {}

    void Start(const Request& upgrade)
    {
        // The last value turns pings off, so a client must itself send something within 90 seconds
        // or be dropped.
        stream.set_option(websocket::stream_base::timeout{requestTime, longestSilence, false});
        stream.read_message_max(largestMessage);
        stream.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (!error) self->Read();
        });
    }

private:
    void Read()
    {
        stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error && self->Take(beast::buffers_to_string(self->buffer.data()))) {
                // async_read appends, so the old message would otherwise stand in front of the
                // next.
                self->buffer.clear();
                return self->Read();
            }
            // The channel is closed before the session can go, since the callback given to
            // OpenChannel holds a bare pointer to it.
            if (self->channel) self->backend.CloseChannel(*self->channel);
            if (self->loginUnknown)
                return self->stream.async_close(websocket::close_reason(unknownLoginClose, "Not logged in"),
                                                [self](beast::error_code) {});
            beast::get_lowest_layer(self->stream).close();
        });
    }

    // False ends the session.
    bool Take(const std::string& message)
    {
        // Chosen before the channel can change: the message that opens it gets CONNECTED, and
        // later ones get HEARTBEAT whatever they contain.
        const char* answer = channel ? "HEARTBEAT" : "CONNECTED";
        try {
            if (!channel) {
                const std::string token = TextAt(ParseObject(message), "token");
                channel = backend.OpenChannel(token, [this](const std::string& event) {
                    if (channel)
                        Send(event);
                    else
                        sentWhileOpening.push_back(event);
                });
                // Only an unknown login gets the special close code; a channel that fails to open
                // for another reason just loses its connection.
                loginUnknown = !channel && backend.IsUnknownLogin(token);
            }
        } catch (const Refusal&) {
            return false;
        }
        if (channel) Send(Json{{"service", "channel"}, {"operation", answer}}.dump());
        for (std::string& event : std::exchange(sentWhileOpening, {})) Send(std::move(event));
        return channel.has_value();
    }

    void Send(std::string event)
    {
        // Closing the socket makes the pending read fail, and its handler then closes the channel.
        if (outbox.size() >= longestBacklog) return beast::get_lowest_layer(stream).close();
        outbox.push_back(std::move(event));
        // Beast allows one write at a time. A longer outbox means that one is under way, whose
        // handler will get to this event in turn.
        if (outbox.size() == 1) Write();
    }

    void Write()
    {
        // The buffer points into the front string, which must stay until its write is done; adding
        // to the end of a deque does not move it. After an error it is left there, so Send starts
        // no further write.
        stream.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) return;
                               self->outbox.pop_front();
                               if (!self->outbox.empty()) self->Write();
                           });
    }

    Backend& backend;
    websocket::stream<beast::tcp_stream> stream;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    std::optional<Backend::ChannelId> channel;
    bool loginUnknown = false;
    // The answer comes first, since the game takes the first message as the confirmation.
    std::vector<std::string> sentWhileOpening;
};

// One HTTP connection, answering its requests in turn.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Backend& backend, tcp::socket socket) : backend(backend), stream(std::move(socket)) {}

    void Read()
    {
        // A parser serves for one message only, so each request gets a new one. The buffer is
        // kept, as it may already hold the start of the next request.
        parser.emplace().body_limit(2 * Backend::LargestCall);
        stream.expires_after(requestTime);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (error == http::error::body_limit) return self->RefuseOversized();
                             if (!error) self->Answer(self->parser->get());
                         });
    }

private:
    // Answered as soon as the size is known; the rest of the body is not waited for. What the client sends
    // after the answer is read and dropped for a while, since closing on unread bytes would reset the
    // connection, and the answer could be lost with it.
    void RefuseOversized()
    {
        // The HTTP status is 200, as for calls that reach the backend; the failure is told in the
        // body.
        response = {http::status::ok, parser->get().version()};
        response.set(http::field::content_type, "application/json");
        response.body() = FailureReply(Refusal("The request is too large"));
        response.keep_alive(false);
        response.prepare_payload();
        stream.expires_after(longestSilence);
        http::async_write(stream, response,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (error) return;
                              // Tells the client that the answer is complete. Passing the error
                              // variable keeps a failure from throwing.
                              self->stream.socket().shutdown(tcp::socket::shutdown_send, error);
                              // Set once for the whole of Drain, so a client that keeps sending is
                              // cut off after 5 seconds.
                              self->stream.expires_after(lingerTime);
                              self->Drain();
                          });
    }

    void Drain()
    {
        stream.async_read_some(asio::buffer(scrap),
                               [self = shared_from_this()](beast::error_code error, std::size_t) {
                                   if (!error) self->Drain();
                               });
    }

    void Answer(const Request& request)
    {
        const std::string target(request.target());
        // The new session takes the socket over with a fresh timer; this one starts nothing more
        // and ends with its handler.
        if (websocket::is_upgrade(request) && target == "/events")
            return std::make_shared<EventSession>(backend, stream.release_socket())->Start(request);

        response = {http::status::ok, request.version()};
        const auto file =
            target.starts_with(filesPath) ? backend.FilePath(target.substr(filesPath.size())) : std::nullopt;
        if (request.method() == http::verb::post && target == "/call") {
            response.set(http::field::content_type, "application/json");
            // Runs to its end on the loop's thread, so other connections wait meanwhile.
            response.body() = backend.Handle(request.body());
        } else if (request.method() == http::verb::get && file) {
            response.set(http::field::content_type, "application/octet-stream");
            response.body() = (std::ostringstream() << std::ifstream(*file, std::ios::binary).rdbuf()).str();
        } else {
            response.result(http::status::not_found);
        }
        response.keep_alive(request.keep_alive());
        response.prepare_payload();
        stream.expires_after(longestSilence);
        http::async_write(stream, response,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              // The next request is read only once this answer is out, which keeps
                              // answers in the order of requests and leaves the response member
                              // free for reuse.
                              if (!error && self->response.keep_alive()) self->Read();
                          });
    }

    Backend& backend;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
    std::array<char, 4096> scrap;
};

// Waits for one connection, then calls itself for the next. The handlers keep these references, so
// what they name must last until the loop has ended.
void Accept(Backend& backend, tcp::acceptor& acceptor, asio::steady_timer& pause)
{
    acceptor.async_accept([&](beast::error_code error, tcp::socket socket) {
        if (error) {
            // Usually no descriptor is free; trying again at once would only spin.
            pause.expires_after(pauseAfterFailedAccept);
            return pause.async_wait([&](beast::error_code) { Accept(backend, acceptor, pause); });
        }
        // Lets small messages go out without delay; a failure to set this is ignored.
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<HttpSession>(backend, std::move(socket))->Read();
        Accept(backend, acceptor, pause);
    });
}

} // namespace

void ServeHttp(Backend& backend, const std::string& host, std::uint16_t port,
               const std::function<void(const std::string&)>& listening)
{
    AllowManyConnections();
    asio::io_context io;
    // Binds and listens at once, so the real port can be asked for below even when 0 was given.
    tcp::acceptor acceptor(io, tcp::resolver(io).resolve(host, std::to_string(port)).begin()->endpoint());
    asio::signal_set signals(io, SIGTERM, SIGINT);
    // Makes io.run return after the handler in progress; open sessions are not waited for.
    signals.async_wait([&](beast::error_code, int) { io.stop(); });
    asio::steady_timer pause(io);
    Accept(backend, acceptor, pause);
    listening((std::ostringstream() << "http://" << acceptor.local_endpoint()).str());
    io.run();
}

void AllowManyConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    // A process may raise its soft limit to the hard one without privileges. Should that fail, the
    // old limit stays.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace server
