#include "platform/backend/EmbeddedTransport.h"

#include "engine/core/Bind.h"
#include "engine/core/MainThread.h"

namespace platform {

using engine::Bind;
using engine::MainThread;

void EmbeddedTransport::Call(std::string request, OnReply onReply)
{
    MainThread::Post(Bind(this, [reply = host.call(request), onReply] { onReply(reply); }));
}

void EmbeddedTransport::OpenChannel(ChannelListener listener)
{
    CloseChannel();
    channel = std::make_unique<Channel>();
    const auto deliver = Bind(channel.get(), listener.onMessage);
    const auto drop = Bind(channel.get(), listener.onDropped);
    channel->id = host.openChannel([deliver](std::string message) { MainThread::Post([deliver, message] { deliver(message); }); },
                                   [drop] { MainThread::Post(drop); });
}

void EmbeddedTransport::SendOnChannel(std::string message)
{
    if (channel) host.channelMessage(channel->id, message);
}

void EmbeddedTransport::CloseChannel()
{
    if (const auto closing = std::move(channel)) host.closeChannel(closing->id);
}

} // namespace platform
