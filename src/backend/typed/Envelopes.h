#pragma once

#include "state/model/TypedRecords.h"

// The layers around the typed data of a reply.
namespace Tessavo::Parser::General {

// What the game's script returned. After a failure it is empty.
template <class T>
struct ResponseRes {
    std::optional<T> data;
    std::string message;
    Json error;
    int status = 0;
    bool success = false;
};

// The outcome of the script's run.
template <class T>
struct BackEndRes {
    std::optional<ResponseRes<T>> response;
    bool success = false;
};

// The answer to a direct call, such as a login.
template <class T>
struct DirectBrainRes {
    std::optional<T> data;
    int status = 0;
};

// The answer to a script run.
template <class T>
using BrainRes = DirectBrainRes<BackEndRes<T>>;

template <class T>
void Read(const JsonView& json, ResponseRes<T>& record)
{
    if (!json["data"].IsNull()) Read(json["data"], record.data.emplace());
    record.message = json["message"].TextOr();
    record.error = json["error"].Copy();
    record.status = json["status"].IntOr(0);
    record.success = json["success"].BoolOr(false);
}

template <class T>
void Read(const JsonView& json, BackEndRes<T>& record)
{
    if (json["response"].IsObject()) Read(json["response"], record.response.emplace());
    record.success = json["success"].BoolOr(false);
}

// Empty when the text cannot be read to its end.
template <class T>
DirectBrainRes<T> ReadReply(std::string_view text)
{
    const Json reply = ParseJson(text);
    DirectBrainRes<T> record{.status = JsonView(reply)["status"].IntOr(0)};
    try {
        if (const JsonView data = JsonView(reply)["data"]; !data.IsNull()) Read(data, record.data.emplace());
    } catch (const JsonError&) {
        return {};
    }
    return record;
}

} // namespace Tessavo::Parser::General
