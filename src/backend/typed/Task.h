#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tessavo::Parser::General {

// A result that is still to come. Copies share it, and the first completion wins. Main thread only.
template <class T>
class Task {
public:
    bool IsDone() const { return state->result.has_value(); }
    const T& Result() const { return state->result.value(); }

    // Runs at once when the result is there already.
    void Then(std::function<void(const T&)> next) const
    {
        if (IsDone()) return next(Result());
        state->waiting.push_back(std::move(next));
    }

    void Complete(T result) const
    {
        if (IsDone()) return;
        state->result = std::move(result);
        for (const auto& next : std::exchange(state->waiting, {})) next(Result());
    }

private:
    struct State {
        std::optional<T> result;
        std::vector<std::function<void(const T&)>> waiting;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Tessavo::Parser::General
