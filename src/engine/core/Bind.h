#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace engine {

// The identity of a function or method, by which a subscription or a delayed call is found again.
class FunctionName {
public:
    FunctionName() = default;

    // A lambda has no name.
    template <class Function>
    explicit FunctionName(const Function& function)
    {
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof bytes);
            std::memcpy(bytes.data(), &function, sizeof function);
        }
    }

    bool operator==(const FunctionName&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

// A callback that ends with its owner: it calls `function` (a method of the owner, or a lambda) for as
// long as the owner exists, and does nothing afterwards. Wrap whatever is handed to a longer-lived object.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function)
{
    return [owner, life = owner->GetLife(), function = std::move(function)](auto&&... arguments) {
        if (!life.IsAlive()) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (owner->*function)(std::forward<decltype(arguments)>(arguments)...);
        } else {
            static_cast<void>(owner);
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace engine
