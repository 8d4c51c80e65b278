#pragma once

#include "engine/core/Current.h"

#include <atomic>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// One request over http or https, under way from its creation and cancelled by its destruction. Keep it in a
// routine, `co_await WaitUntil` it is done, and it ends with the routine's owner.
class WebRequest {
public:
    struct Options {
        std::string jsonBody; // makes it a POST
        int timeoutSeconds = 60;
    };

    explicit WebRequest(std::string url) : WebRequest(std::move(url), {{}, 60}) {}
    WebRequest(std::string url, Options options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { state->cancelled = true; }

    bool IsDone() const { return state->done; }
    float Progress() const { return state->progress; }

    // Once it is done. An error status of the server is a failure too.
    bool Succeeded() const { return state->error.empty(); }
    const std::string& Error() const { return state->error; }
    const std::string& Body() const { return state->body; }

private:
    friend class Web;

    struct State {
        std::atomic<bool> done = false, cancelled = false;
        std::atomic<float> progress = 0;
        std::string body, error; // the worker's until `done`
    };

    static void Transfer(State& state, const std::string& url, const Options& options);

    std::shared_ptr<State> state = std::make_shared<State>();
};

// Owns the threads of the requests that are under way.
class Web : public Current<Web> {
public:
    ~Web();

    // "file://" reaches only what lies in this folder. Leave it unset wherever addresses come from a network.
    static void ServeFilesFrom(std::filesystem::path folder) { Get().fileFolder = std::move(folder); }

    // Whether an answer that somebody waits for is on its way.
    static bool IsBusy();

private:
    friend class WebRequest;

    struct Worker {
        std::shared_ptr<WebRequest::State> state;
        std::jthread thread;
    };

    std::filesystem::path fileFolder;
    std::list<Worker> workers;
};

} // namespace engine
