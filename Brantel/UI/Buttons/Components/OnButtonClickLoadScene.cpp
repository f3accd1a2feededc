/*
 * A click passes SceneName to GameManager, which does the loading; the name is not checked here,
 * so an empty one is passed on as it stands. RegisterType exposes SceneName as a field.
 */
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadScene.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnButtonClickLoadScene::OnClick() { GameStructure::GameManager::LoadSceneWithTransitions(SceneName); }

void OnButtonClickLoadScene::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickLoadScene, AbstractClasses::OnButtonClick>(
            "Brantel.UI.Buttons.Components.OnButtonClickLoadScene")
        .Field("SceneName", &OnButtonClickLoadScene::SceneName);
}

} // namespace Brantel::UI::Buttons::Components
