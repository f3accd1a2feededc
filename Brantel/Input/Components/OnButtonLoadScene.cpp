/*
 * Polls a list of input buttons on each update and loads one scene for whichever of them goes
 * down; an empty list never loads anything.
 */
#include "Brantel/Input/Components/OnButtonLoadScene.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Input::Components {

void OnButtonLoadScene::Update()
{
    for (const std::string& name : ButtonNames)
        if (Engine::Input::GetButtonDown(name)) {
            GameStructure::GameManager::LoadSceneWithTransitions(SceneName);
            // Stops at the first match, so two listed buttons going down in the same frame request
            // the scene once, not twice.
            return;
        }
}

void OnButtonLoadScene::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnButtonLoadScene, Engine::MonoBehaviour>("Brantel.Input.Components.OnButtonLoadScene")
        .Field("ButtonNames", &OnButtonLoadScene::ButtonNames)
        .Field("SceneName", &OnButtonLoadScene::SceneName);
}

} // namespace Brantel::Input::Components
