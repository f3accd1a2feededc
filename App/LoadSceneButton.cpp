/*
 * Forwards the scene name given by the button to the scene manager; the component itself keeps no
 * state.
 */
#include "App/LoadSceneButton.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

void LoadSceneButton::LoadScene(std::string sceneName) { Engine::SceneManager::LoadScene(sceneName); }

void LoadSceneButton::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LoadSceneButton, Engine::MonoBehaviour>("LoadSceneButton")
        .Method("LoadScene", &LoadSceneButton::LoadScene);
}
