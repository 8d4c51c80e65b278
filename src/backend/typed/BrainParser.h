#pragma once

#include "backend/ErrorCodes.h"
#include "backend/typed/Envelopes.h"

namespace Tessavo::Parser {

// Takes the typed data out of a reply. Any reply but a whole success leaves `data` as it was.
template <class T>
class BrainParser {
public:
    std::optional<T> data;

    virtual ~BrainParser() = default;

    virtual void ParseDirect(const std::string& respond)
    {
        auto reply = General::ReadReply<T>(respond);
        if (reply.status == ErrorCodes::SUCCES) data = std::move(reply.data);
    }

    virtual void ParseRespond(const std::string& respond)
    {
        const General::BrainRes<T> reply = General::ReadReply<General::BackEndRes<T>>(respond);
        if (reply.status != ErrorCodes::SUCCES || !reply.data || !reply.data->success) return;
        const auto& response = reply.data->response;
        if (response && response->success && response->data) data = response->data;
    }
};

} // namespace Tessavo::Parser
