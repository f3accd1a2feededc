#pragma once
// Scene timers: after a fixed time (one class per limit) the designer's scene replaces this one.

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

/// The shared part; TIME_LIMIT comes from the derived class.
class TimerChangeSceneBase : public Engine::MonoBehaviour {
public:
    /// Scene to load when the time is up.
    std::string sceneName;
    /// Seconds accumulated since the first update.
    float timer = 0;

    void Update() override;
    /// The limit of this class, in seconds.
    virtual float TimeLimit() const = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool m_loadRequested = false;
};

template <int Seconds>
class TimerChangeScene : public TimerChangeSceneBase {
public:
    static constexpr float TIME_LIMIT = static_cast<float>(Seconds);
    float TimeLimit() const override { return TIME_LIMIT; }
};

using TimerChangeScene2F = TimerChangeScene<2>;
using TimerChangeScene3F = TimerChangeScene<3>;
using TimerChangeScene4F = TimerChangeScene<4>;
using TimerChangeScene5F = TimerChangeScene<5>;
using TimerChangeScene6F = TimerChangeScene<6>;
using TimerChangeScene8F = TimerChangeScene<8>;
using TimerChangeScene10F = TimerChangeScene<10>;
