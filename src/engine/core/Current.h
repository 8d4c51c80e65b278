#pragma once

#include <stdexcept>

namespace engine {

// Base of a service of which a process has one at a time. Whoever assembles the program owns the
// service; everybody else reaches it through `T::Get()` for as long as it lives.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Get()
    {
        if (!current) throw std::logic_error("A service was used before it was created");
        return static_cast<T&>(*current);
    }

protected:
    Current() { current = this; }

    ~Current()
    {
        if (current == this) current = nullptr;
    }

private:
    static inline Current* current = nullptr;
};

} // namespace engine
