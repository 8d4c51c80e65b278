#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

// Tells whether an object still exists, also after it is gone. Main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : state(other.state)
    {
        if (state) ++state->holders;
    }
    Life(Life&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Life& operator=(Life other) noexcept
    {
        std::swap(state, other.state);
        return *this;
    }
    ~Life();

    bool IsAlive() const { return state && state->alive; }
    bool operator==(const Life& other) const { return state == other.state; }

private:
    friend class Object;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* state = nullptr;
};

// Base of everything that can be referred to weakly or own a subscription or a callback.
class Object {
public:
    Object() { life.state = new Life::State; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    const Life& GetLife() const { return life; }

protected:
    // Makes the object read as absent ahead of its destructor.
    void Expire() { life.state->alive = false; }

private:
    Life life;
};

// Thrown when an absent object is used.
class AbsentObject : public std::logic_error {
public:
    explicit AbsentObject(const std::type_info& pointerType);
};

// A weak handle. It reads as absent once its object is destroyed, and using it then throws instead
// of touching freed memory. `T` may be incomplete wherever the handle is only stored or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : object(object), life(object ? object->GetLife() : Life())
    {
    }

    template <class U>
    requires(std::convertible_to<U*, T*>&& std::derived_from<U, Object>) Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    // The object or null. Use the pointer at once; keep the handle.
    T* Get() const { return life.IsAlive() ? object : nullptr; }

    T* operator->() const
    {
        if (!life.IsAlive()) throw AbsentObject(typeid(T*));
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.IsAlive(); }

    // The same object as a `U`; absent when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    Life life;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace engine
