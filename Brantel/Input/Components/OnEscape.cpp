#include "Brantel/Input/Components/OnEscape.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Input::Components {

namespace {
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

} // namespace Brantel::Input::Components
