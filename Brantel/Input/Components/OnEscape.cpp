/*
 * Holds four components that poll the escape key in Update and act on it: two load a scene, one
 * quits and one pauses or resumes the level. They share the key test but no state, so several of
 * them active in one scene would each react to the same press. Only the pausing one looks at the
 * state of the level first.
 */
#include "Brantel/Input/Components/OnEscape.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Input::Components {

namespace {
// The one place that names the key, so a change here reaches all four components.
bool EscapePressed() { return Engine::Input::GetKeyDown(Engine::KeyCode::Escape); }
} // namespace

void OnEscapeLoadScene::Update()
{
    if (EscapePressed())
        GameStructure::GameManager::LoadSceneWithTransitions(SceneName);
}

void OnEscapeLoadScene::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnEscapeLoadScene, Engine::MonoBehaviour>("Brantel.Input.Components.OnEscapeLoadScene")
        .Field("SceneName", &OnEscapeLoadScene::SceneName);
}

void OnEscapeLoadLevel::Awake()
{
    // Passing this ties the warning to the component, which helps to find the object that still
    // uses it.
    Engine::Log::Warning("OnEscapeLoadLevel is deprecated and will be removed. Replace it with OnEscapeLoadScene",
                         this);
}

void OnEscapeLoadLevel::Update()
{
    if (EscapePressed())
        GameStructure::GameManager::LoadSceneWithTransitions(SceneName);
}

void OnEscapeLoadLevel::RegisterType(Engine::TypeRegistry& registry)
{
    // Registered under its own name with the same SceneName field as OnEscapeLoadScene, so the two
    // stay separate types.
    registry.Class<OnEscapeLoadLevel, Engine::MonoBehaviour>("Brantel.Input.Components.OnEscapeLoadLevel")
        .Field("SceneName", &OnEscapeLoadLevel::SceneName);
}

void OnEscapeQuit::Update()
{
    if (EscapePressed())
        Engine::Application::Quit();
}

void OnEscapeQuit::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnEscapeQuit, Engine::MonoBehaviour>("Brantel.Input.Components.OnEscapeQuit");
}

void OnEscapePauseLevel::Update()
{
    using GameStructure::Levels::LevelManager;
    if (!EscapePressed())
        return;
    // Looked up only after a press, so a scene without a level manager logs one warning for each
    // press and not one for each frame.
    LevelManager* level = LevelManager::Instance();
    if (!level) {
        Engine::Log::Warning("OnEscapePauseLevel: no LevelManager in the scene", this);
        return;
    }
    if (level->IsLevelRunning()) {
        level->PauseLevel(true, TimeScale);
        // The return keeps one press to one action. Without it the level just paused could pass
        // the paused test below and be resumed at once.
        return;
    }
    // Reached only when the level is not running. One that is not paused either is left as it is,
    // as is a paused one when ResumeWhenPaused is off.
    if (!level->IsLevelPaused() || !ResumeWhenPaused)
        return;
    // Through the window, so that it closes as it does for its own Resume button.
    using UI::Dialogs::Components::PauseWindow;
    // IsActive is asked before Instance is used. If the level is paused with no window active,
    // there is nothing to close and the level is resumed directly.
    if (PauseWindow::IsActive())
        PauseWindow::Instance()->Resume();
    else
        level->ResumeLevel();
}

void OnEscapePauseLevel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnEscapePauseLevel, Engine::MonoBehaviour>("Brantel.Input.Components.OnEscapePauseLevel")
        .Field("TimeScale", &OnEscapePauseLevel::TimeScale)
        .Field("ResumeWhenPaused", &OnEscapePauseLevel::ResumeWhenPaused);
}

} // namespace Brantel::Input::Components
