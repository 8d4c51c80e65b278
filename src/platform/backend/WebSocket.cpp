/*
 * Carries text messages to and from a server over one WebSocket, with the network work on a
 * separate thread. The steps form a chain of completion handlers: resolve, connect, TLS for https,
 * upgrade, then a read loop and a write queue side by side; an error at any step ends in `Drop`.
 * `Send` hands messages over by posting to the `io_context`, and what comes back is posted to the
 * main thread, where a weak pointer tells whether the listener still exists.
 */
#include "platform/backend/WebSocket.h"

#include "engine/core/MainThread.h"
#include "platform/backend/Wire.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <curl/curl.h>
#include <deque>
#include <spdlog/spdlog.h>
#include <thread>
#include <variant>

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;
using PlainStream = beast::websocket::stream<Tcp::socket, false>;
using SecureStream = beast::websocket::stream<asio::ssl::stream<Tcp::socket>, false>;

// A message above this size, 1048576 bytes, fails the read and so ends the connection.
constexpr std::size_t largestMessage = 1 << 20;
// Compared as raw text, so it depends on "service" coming first and without spaces, as in
// `wire::Connected` and `wire::Heartbeat`.
constexpr std::string_view answerStart = R"({"service":"channel")";
constexpr std::chrono::seconds longestAwait{3};

// Empty when the address lacks that part or is none.
std::string PartOf(const std::string& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* value = nullptr;
    // The flag makes a missing port come back as the scheme's own, such as 443 for https.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK)
        return {};
    const std::string text = value;
    curl_free(value);
    return text;
}

} // namespace

// While the thread runs, everything here but the two atomic flags belongs to it.
struct WebSocket::Connection {
    std::string authority, host, port, path;
    std::weak_ptr<Transport::ChannelListener> listener;
    std::atomic<int> unanswered = 0; // the backend answers each message of ours, between its events
    std::atomic<bool> dropped = false;

    // Declared before the resolver and the stream, which use it and so must be destroyed before
    // it.
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    Tcp::resolver resolver{io};
    std::variant<PlainStream, SecureStream> stream{std::in_place_type<PlainStream>, io};
    beast::flat_buffer incoming;
    // A deque, because adding at the back leaves the front string in place while a write is still
    // reading it.
    std::deque<std::string> outgoing;
    bool open = false;

    Connection(const std::string& url, std::weak_ptr<Transport::ChannelListener> listener)
        : authority(PartOf(url, CURLUPART_HOST)), host(authority), port(PartOf(url, CURLUPART_PORT)),
          path(PartOf(url, CURLUPART_PATH)), listener(std::move(listener))
    {
        // "[::1]" becomes "::1" for the look-up, while `authority` keeps the brackets for the
        // upgrade request.
        if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
        if (PartOf(url, CURLUPART_SCHEME) == "https") UseTls();
    }

    void UseTls()
    {
        Error ignored; // without certificates the handshake fails, and says so
        tls.set_default_verify_paths(ignored);
        auto& secure = stream.emplace<SecureStream>(io, tls).next_layer();
        secure.set_verify_mode(asio::ssl::verify_peer);
        secure.set_verify_callback(asio::ssl::host_name_verification(host));
        // Tells the server which host is meant before it picks its certificate.
        SSL_set_tlsext_host_name(secure.native_handle(), host.c_str());
    }

    Tcp::socket& Socket()
    {
        return std::visit([](auto& any) -> Tcp::socket& { return beast::get_lowest_layer(any); }, stream);
    }

    // A completion handler that goes on with `next`, or ends the connection.
    std::function<void(Error)> Then(void (Connection::*next)())
    {
        return [this, next](Error error) { error ? Drop(error) : (this->*next)(); };
    }

    std::function<void(Error, std::size_t)> AfterTransfer(void (Connection::*next)())
    {
        return [then = Then(next)](Error error, std::size_t) { then(error); };
    }

    void Resolve()
    {
        resolver.async_resolve(host, port, [this](Error error, const Tcp::resolver::results_type& places) {
            if (error) return Drop(error);
            asio::async_connect(Socket(), places,
                                [this](Error error, const auto&) { Then (&Connection::Secure)(error); });
        });
    }

    void Secure()
    {
        if (auto* secure = std::get_if<SecureStream>(&stream))
            secure->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
        else
            Upgrade();
    }

    void Upgrade()
    {
        std::visit(
            [this](auto& any) {
                any.read_message_max(largestMessage);
                any.async_handshake(authority + ':' + port, path, Then(&Connection::Opened));
            },
            stream);
    }

    void Opened()
    {
        // Set before `Write`, which starts on whatever was queued while connecting. From here on
        // `Queue` may start a write itself.
        open = true;
        Read();
        Write();
    }

    void Read()
    {
        std::visit([this](auto& any) { any.async_read(incoming, AfterTransfer(&Connection::Received)); },
                   stream);
    }

    void Received()
    {
        // The text is copied, since the buffer is cleared below for the next read.
        engine::MainThread::Post([listener = listener, message = beast::buffers_to_string(incoming.data())] {
            if (const auto alive = listener.lock()) alive->onMessage(message);
        });
        // Events do not count: only the greeting and the echo of a heartbeat answer something that
        // we sent.
        if (beast::buffers_to_string(incoming.data()).starts_with(answerStart)) --unanswered;
        incoming.clear();
        Read();
    }

    void Queue(std::string message)
    {
        outgoing.push_back(std::move(message));
        // One write at a time: a size of 1 means that none was under way; with more, `Written`
        // gets to this message in its turn.
        if (open && outgoing.size() == 1) Write();
    }

    void Write()
    {
        if (outgoing.empty()) return;
        std::visit(
            [this](auto& any) {
                // The buffer only points at the string, so the string may not leave the queue
                // before `Written`.
                any.async_write(asio::buffer(outgoing.front()), AfterTransfer(&Connection::Written));
            },
            stream);
    }

    void Written()
    {
        outgoing.pop_front();
        Write();
    }

    void Drop(Error error)
    {
        const bool loginUnknown =
            error == beast::websocket::error::closed &&
            std::visit([](auto& any) { return any.reason().code == wire::LoginUnknownClose; }, stream);
        if (loginUnknown)
            spdlog::warn("The backend refused the real-time channel: it does not know the login");
        else
            spdlog::warn("The real-time channel closed: {}", error.message());
        engine::MainThread::Post([listener = listener, loginUnknown] {
            if (const auto alive = listener.lock())
                loginUnknown ? alive->onLoginUnknown() : alive->onDropped();
        });
        dropped = true;
        // No further handler runs after this, so a read and a write that both fail report a single
        // end.
        io.stop();
    }

    std::thread thread;
};

WebSocket::WebSocket(const std::string& url, Transport::ChannelListener channelListener)
    : listener(std::make_shared<Transport::ChannelListener>(std::move(channelListener))),
      connection(std::make_shared<Connection>(url, listener))
{
    // Comes before the thread starts: with no work waiting, `run` would return at once.
    connection->Resolve();
    connection->thread = std::thread([&io = connection->io] { io.run(); });
}

WebSocket::~WebSocket()
{
    connection->io.stop();
    // From here no handler is running, so `open`, which belonged to that thread, can be read on
    // this one.
    connection->thread.join();
    // A name look-up cannot be interrupted, and the connection's end waits for it: not on this thread.
    if (!connection->open && !connection->dropped)
        std::thread([abandoned = std::move(connection)] {}).detach();
}

void WebSocket::Send(std::string message)
{
    lastSent = std::chrono::steady_clock::now();
    // Counted before the message is on its way, so that its answer cannot be subtracted first.
    ++connection->unanswered;
    asio::post(connection->io, [&to = *connection, message = std::move(message)] { to.Queue(message); });
}

bool WebSocket::IsAwaitingAnswer() const
{
    // The time limit runs from the latest `Send` and ends the wait when an answer never comes.
    return connection->unanswered > 0 && !connection->dropped &&
           std::chrono::steady_clock::now() - lastSent < longestAwait;
}

} // namespace platform
