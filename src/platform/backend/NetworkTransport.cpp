/*
 * Sends the queued calls as web requests, one after another, and keeps one WebSocket for the
 * events. `Call` queues and `SendNext` starts the first in line; `Update` has to run for a
 * finished request to be noticed, answered and followed by the next.
 */
#include "platform/backend/NetworkTransport.h"

#include "engine/core/MainThread.h"
#include "platform/backend/WebSocket.h"
#include "platform/backend/Wire.h"

#include <spdlog/spdlog.h>

namespace platform {
namespace {

// Shorter than the 16 s between login attempts and the 20 s of a wait overlay.
constexpr int callTimeoutSeconds = 12;

} // namespace

NetworkTransport::NetworkTransport(std::string address) : baseUrl(std::move(address))
{
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
    if (baseUrl.find("://") == baseUrl.npos) baseUrl.insert(0, "http://");
}

NetworkTransport::~NetworkTransport() = default;

void NetworkTransport::Call(std::string request, OnReply onReply)
{
    waiting.push_back({std::move(request), std::move(onReply)});
    SendNext();
}

void NetworkTransport::SendNext()
{
    if (inFlight || waiting.empty()) return;
    // The call stays at the front of the queue until it is answered, since `Update` takes its
    // callback from there.
    inFlight.emplace(baseUrl + wire::CallPath,
                     engine::WebRequest::Options{waiting.front().request, callTimeoutSeconds});
}

void NetworkTransport::Update()
{
    if (!inFlight || !inFlight->IsDone()) return;
    const auto reply = inFlight->Succeeded() ? std::optional(inFlight->Body()) : std::nullopt;
    if (!reply) spdlog::warn("The backend did not answer: {}", inFlight->Error());
    inFlight.reset();

    // The calls behind a failed one fail with it, or each would add its own time-out to the wait.
    do {
        // With three calls waiting, a failure answers all three with nothing, while a success
        // answers only the first.
        engine::MainThread::Post([onReply = std::move(waiting.front().onReply), reply] { onReply(reply); });
        waiting.pop_front();
    } while (!reply && !waiting.empty());
    SendNext();
}

void NetworkTransport::OpenChannel(const std::string& token, ChannelListener listener)
{
    socket = std::make_unique<WebSocket>(baseUrl + wire::ChannelPath, std::move(listener));
    // The connection is not up yet; the socket holds this back until it is.
    socket->Send(wire::Hello(token));
}

void NetworkTransport::SendHeartbeat()
{
    if (socket) socket->Send(wire::Heartbeat);
}

void NetworkTransport::CloseChannel()
{
    socket.reset();
}

bool NetworkTransport::IsBusy() const
{
    return socket && socket->IsAwaitingAnswer();
}

} // namespace platform
