/*
 * Asks the in-process host directly and hands each result on through the main thread's queue, so
 * that no callback runs inside the call that caused it.
 */
#include "platform/backend/EmbeddedTransport.h"

#include "engine/core/Bind.h"
#include "engine/core/MainThread.h"
#include "platform/backend/Wire.h"

namespace platform {

using engine::Bind;
using engine::MainThread;

void EmbeddedTransport::Call(std::string request, OnReply onReply)
{
    // The host answers right here, while the lambda is being made; only the delivery waits.
    MainThread::Post(Bind(this, [reply = host.call(request), onReply] { onReply(reply); }));
}

void EmbeddedTransport::OpenChannel(const std::string& token, ChannelListener listener)
{
    CloseChannel();
    channel = std::make_unique<Channel>();
    channel->deliver = [onMessage = Bind(channel.get(), listener.onMessage)](const std::string& message) {
        MainThread::Post([onMessage, message] { onMessage(message); });
    };
    // Posted first, so that it comes before any event that the opening causes.
    MainThread::Post(Bind(channel.get(), [this, listener] {
        // By the time this runs, the lines below have filled in `id` and `loginUnknown`.
        if (channel->id)
            listener.onMessage(wire::Connected);
        else if (channel->loginUnknown)
            listener.onLoginUnknown();
        else
            listener.onDropped();
    }));
    channel->id = host.openChannel(token, channel->deliver);
    channel->loginUnknown = !channel->id && host.isUnknownLogin && host.isUnknownLogin(token);
}

void EmbeddedTransport::SendHeartbeat()
{
    // The host is not asked: the echo queues up behind the events already posted.
    if (channel && channel->id) channel->deliver(wire::Heartbeat);
}

void EmbeddedTransport::CloseChannel()
{
    // Moved out first, so `channel` is already null while the host closes its side.
    if (const auto closing = std::move(channel); closing && closing->id) host.closeChannel(*closing->id);
}

} // namespace platform
