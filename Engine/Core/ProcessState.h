#pragma once
// A process-wide value that goes back to its starting value whenever a Runtime is created, so
// every runtime (every test) starts clean. All process-wide state takes this form: a grep for
// ProcessState lists it, and no piece of it can forget its reset.
//
//   Settings& S()
//   {
//       static ProcessState<Settings> settings; // a function-local static: built on first use
//       return *settings;
//   }
//
// The starting value is T{} or what a factory returns (state whose clean value is not T{}); or the
// value starts as T{} and a reset function puts it back in order in place (state that must
// release something first, or keeps a part that outlives runtimes).
// Registration is thread-safe; the value itself belongs to the main thread, like the runtime.
// A state that must outlive the object table at exit is made with `new` and never deleted.

#include <concepts>
#include <utility>

namespace Engine {

class Runtime;

template <class T>
class ProcessState;

namespace detail {

/// The resets of every live ProcessState, run by each new Runtime in the order the states were
/// first built.
class ProcessStateResets {
    template <class>
    friend class Engine::ProcessState;
    friend class Engine::Runtime;

    using ResetFn = void (*)(void* state);
    static void Add(void* state, ResetFn reset);
    static void Remove(void* state);
    static void RunAll();
};

} // namespace detail

template <class T>
class ProcessState {
public:
    using Factory = T (*)();
    using ResetInPlace = void (*)(T&);

    /// Starts as, and resets to, T{}.
    ProcessState() requires std::default_initializable<T> : m_value{}
    {
        detail::ProcessStateResets::Add(this, &ResetToDefault);
    }
    /// Starts as, and resets to, what `make` returns.
    explicit ProcessState(Factory make) : m_value(make()), m_make(make)
    {
        detail::ProcessStateResets::Add(this, &ResetFromFactory);
    }
    /// Starts as T{}; `reset` puts the value back in order in place.
    explicit ProcessState(ResetInPlace reset) requires std::default_initializable<T> : m_value{}, m_resetInPlace(reset)
    {
        detail::ProcessStateResets::Add(this, &ResetWithFunction);
    }

    ~ProcessState() { detail::ProcessStateResets::Remove(this); }
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    static void ResetToDefault(void* self) { static_cast<ProcessState*>(self)->m_value = T{}; }
    static void ResetFromFactory(void* self)
    {
        auto* s = static_cast<ProcessState*>(self);
        s->m_value = s->m_make();
    }
    static void ResetWithFunction(void* self)
    {
        auto* s = static_cast<ProcessState*>(self);
        s->m_resetInPlace(s->m_value);
    }

    T m_value;
    Factory m_make = nullptr;
    ResetInPlace m_resetInPlace = nullptr;
};

} // namespace Engine
