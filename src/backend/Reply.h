#pragma once

#include "backend/ErrorCodes.h"
#include "engine/core/Json.h"
#include "platform/backend/Callbacks.h"

// The reply to a request, and the ways of reading a script's envelope:
// {"data": {"response": {"status", "message", "data"}}}.
class Reply {
public:
    // What a reader throws to fail its request. A `JsonError` fails it as a format error.
    struct Refusal {
        int status = ErrorCodes::ERROR;
        std::string message;
    };

    // Reads all that it needs, and only then stores it and raises the success event.
    using Reader = std::function<void(const Reply&)>;

    // A client callback that runs `read` and turns whatever it throws into `onFailure`.
    static platform::SuccessCallback ReadWith(Reader read, platform::FailureCallback onFailure);

    // `value`, or a refusal with `message` when it is absent.
    static JsonView Need(const JsonView& value, const char* message);

    explicit Reply(std::string text) : text(std::move(text)), document(ParseJson(this->text)) {}

    const std::string& Text() const { return text; }
    bool Mentions(std::string_view marker) const { return text.find(marker) != text.npos; }

    // The result of a direct call, which has no envelope.
    JsonView Data() const { return JsonView(document)["data"]; }

    // What the script returned, and its result; the script's status is not looked at.
    JsonView Response() const { return Data()["response"].Object(); }
    JsonView Result() const { return Response()["data"].Object(); }

    // The response, whose status must be 200.
    JsonView TestedResponse() const;

    // Refuses only when the response has a status, and that is not 200.
    void Acknowledge() const;

private:
    std::string text;
    Json document;
};
