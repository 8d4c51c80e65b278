#pragma once

#include "engine/core/Event.h"

#include <string>
#include <type_traits>

namespace Tessavo::General::Utils {

// A value that tells its listeners when it changes. A text is absent until it is first given, and the first
// write therefore counts as a change even when it is empty; an absent text reads as the empty one.
template <class T>
class ActionVariable {
public:
    using DEvent = engine::Event<T>;

    DEvent Event;

    ActionVariable() = default;
    explicit ActionVariable(T value) : v(std::move(value)), present(true) {}

    const T& Value() const { return v; }
    bool HasValue() const { return present; }

    // Handlers run inside the call and already read the new value.
    void SetValue(T value)
    {
        if (present && v == value) return;
        present = true;
        v = value;
        Event.Raise(std::move(value));
    }

protected:
    T v{};

private:
    bool present = std::is_arithmetic_v<T>;
};

// A holder for the one instance of `T`; absent for as long as nothing provides it.
template <class T>
class AInstance {
public:
    static inline const engine::Ref<T> Instance;
};

} // namespace Tessavo::General::Utils
