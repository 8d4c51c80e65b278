/*
 * Runs a reader over a reply and turns its exceptions into the client's failure callback. The
 * checks here throw Refusal, so a reader can chain them without testing results.
 */
#include "backend/Reply.h"

#include <spdlog/spdlog.h>

platform::SuccessCallback Reply::ReadWith(Reader read, platform::FailureCallback onFailure)
{
    return [read, onFailure](const std::string& text) {
        try {
            // The Reply is built inside the try, so text that fails to parse also ends in
            // `onFailure`.
            read(Reply(text));
        } catch (const Refusal& refusal) {
            onFailure({refusal.status, 0, refusal.message});
        } catch (const JsonError& error) {
            spdlog::warn("Unreadable reply: {}", error.what());
            onFailure({ErrorCodes::ERROR, 0, ErrorCodes::FormatText});
        }
    };
}

JsonView Reply::Need(const JsonView& value, const char* message)
{
    if (!value) throw Refusal{.message = message};
    return value;
}

JsonView Reply::TestedResponse() const
{
    // Acknowledge lets a missing status pass, so its presence is demanded first.
    Response()["status"].Required();
    Acknowledge();
    return Response();
}

void Reply::Acknowledge() const
{
    const JsonView response = Data()["response"];
    if (response["status"] && response["status"].Int() != ErrorCodes::SUCCES)
        throw Refusal{response["status"].Int(), response["message"].TextOr("SUCCESS")};
}
