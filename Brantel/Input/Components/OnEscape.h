#pragma once
// What the escape key (the back key on phones) does: load a scene, quit, or pause the level.

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Input::Components {

class OnEscapeLoadScene : public Engine::MonoBehaviour {
public:
    std::string SceneName;

    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

/// The older name of OnEscapeLoadScene; warns when created.
class OnEscapeLoadLevel : public Engine::MonoBehaviour {
public:
    std::string SceneName;

    void Awake() override;
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class OnEscapeQuit : public Engine::MonoBehaviour {
public:
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

/// The key form of the pause button: pauses the running level with the pause window, and a
/// second press does what the window's Resume does. A level not started or already over is left
/// alone, so the key never pauses behind the game-over window.
class OnEscapePauseLevel : public Engine::MonoBehaviour {
public:
    /// The time scale while paused.
    float TimeScale = 0;
    /// Whether a press while paused resumes.
    bool ResumeWhenPaused = true;

    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Input::Components
