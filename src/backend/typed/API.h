#pragma once

#include "backend/BrainCloudServicesGeneral.h"
#include "backend/typed/Envelopes.h"
#include "backend/typed/Task.h"
#include "platform/backend/BackendClient.h"

namespace Tessavo::Parser::General {

enum class APIs {
    Score,
    UserInfo,
    UpdateUserInfo,
    UpdateUserAttr,
    UpdateUserName,
    LoseHeart,
    GiveHeartScript,
    EnableMatchMaking,
    FindMatchMaking,
    CreateAsyncMatch,
    SubmitAsyncMatchTurn,
    CompleteAsyncMatch,
    SpinWheel,
    automatchmaking
};

constexpr const char* NameOf(APIs api)
{
    constexpr const char* names[] = {
        "Score",           "UserInfo",         "UpdateUserInfo",       "UpdateUserAttr",
        "UpdateUserName",  "LoseHeart",        "GiveHeartScript",      "EnableMatchMaking",
        "FindMatchMaking", "CreateAsyncMatch", "SubmitAsyncMatchTurn", "CompleteAsyncMatch",
        "SpinWheel",       "automatchmaking"};
    return names[int(api)];
}

// A typed run of the game's script, whose reply's data is a `T` (`Json` for any). It may be a temporary:
// nothing that it starts refers to it.
template <class T = Json>
class API {
public:
    using Result = Task<ResponseRes<T>>;

    std::string api;
    Json args; // a text travels as a JSON string, and so does the "{}" that stands for no arguments

    explicit API(APIs api, const Json& data = {}) : api(NameOf(api)), args(data.is_null() ? Json("{}") : data)
    {
    }

    std::string ToString() const { return ToText({{"api", api}, {"args", args}}); }

    void RunScript(platform::SuccessCallback success, platform::FailureCallback failure) const
    {
        platform::BackendClient::Get().RunScript(BrainCloudServicesGeneral::SHORTCODE_SCRIPT_API, ToString(),
                                                 success, failure);
    }

    // The awaitable forms send once, however often they are called. A failure completes with an empty result.
    Result RunScript() { return RunScript(platform::FailureCallback(), platform::SuccessCallback()); }

    Result RunScript(platform::FailureCallback failure, platform::SuccessCallback success)
    {
        if (task) return *task;
        task.emplace();
        RunScript(refSuccessCallback(success), refFailureCallback(failure));
        return *task;
    }

private:
    platform::SuccessCallback refSuccessCallback(platform::SuccessCallback first) const
    {
        return [result = *task, first](const std::string& text) {
            if (first) engine::Boundary::Run([&] { first(text); });
            const BrainRes<T> reply = ReadReply<BackEndRes<T>>(text);
            result.Complete(reply.data && reply.data->response ? *reply.data->response : ResponseRes<T>());
        };
    }

    platform::FailureCallback refFailureCallback(platform::FailureCallback first) const
    {
        return [result = *task, first](const platform::CallError& error) {
            if (first) engine::Boundary::Run([&] { first(error); });
            result.Complete({});
        };
    }

    std::optional<Result> task;
};

} // namespace Tessavo::Parser::General
