#pragma once
// A singleton whose object survives scene loads: the first copy lives for the whole run and
// the copies in later scenes remove themselves.

#include "Brantel/GameObjects/Components/Singleton.h"

namespace Brantel::GameObjects::Components {

template <class T>
class SingletonPersistant : public Singleton<T> {
public:
    /// Marks the object persistent, then runs Singleton's set-up.
    void GameSetup() override
    {
        Engine::Object::DontDestroyOnLoad(this->gameObject());
        Singleton<T>::GameSetup();
    }
};

} // namespace Brantel::GameObjects::Components
