#pragma once
// A scene component that exists at most once and is reachable from anywhere: the first copy
// created registers itself and runs GameSetup; a later copy destroys its whole object. The
// registered copy saves its state on pause, resume, quit and destruction.
//
// T is the deriving class itself. A derived class that overrides Awake or OnDestroy must call
// these versions first; GameSetup, SaveState and GameDestroy overrides call the base first.

#include "Brantel/GameObjects/TypeNames.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProcessState.h"

#include <string>

namespace Brantel::GameObjects::Components {

template <class T>
class Singleton : public Engine::MonoBehaviour {
public:
    /// The registered instance, or none.
    static T* Instance() { return Slot().get(); }
    /// Whether a live registered instance exists; test it before using Instance().
    static bool IsActive() { return static_cast<bool>(Slot()); }

    /// Full dotted name of T, set at creation (diagnostic only).
    const std::string& TypeName() const { return m_typeName; }

    /// Registration (or self-removal of a duplicate) at creation.
    void Awake() override
    {
        m_typeName = TypeNames::FullName(typeid(T));
        if (IsActive()) {
            if (Instance() != static_cast<T*>(this))
                Engine::Object::Destroy(gameObject());
            return;
        }
        Slot() = Engine::Ref<T>(static_cast<T*>(this));
        GameSetup();
    }

    /// The registered instance saves, then tears down, and the slot becomes empty.
    void OnDestroy() override
    {
        if (!IsRegistered())
            return;
        SaveState();
        GameDestroy();
        Slot() = {};
    }

    /// Quit: the registered instance saves.
    void OnApplicationQuit() override
    {
        if (IsRegistered())
            SaveState();
    }

    /// Pause and resume alike: the registered instance saves.
    void OnApplicationPause(bool paused) override
    {
        (void)paused;
        if (IsRegistered())
            SaveState();
    }

    /// Runs once, on the registered instance, right after registration.
    virtual void GameSetup() {}
    /// Writes the instance's persistent state; may run several times in a row, so idempotent.
    virtual void SaveState() {}
    /// Runs once when the registered instance is destroyed, after its last SaveState.
    virtual void GameDestroy() {}

protected:
    /// Whether this component is the registered instance.
    bool IsRegistered() const { return Instance() == static_cast<const T*>(this); }

private:
    static Engine::Ref<T>& Slot()
    {
        static Engine::ProcessState<Engine::Ref<T>> slot;
        return *slot;
    }

    std::string m_typeName;
};

} // namespace Brantel::GameObjects::Components
