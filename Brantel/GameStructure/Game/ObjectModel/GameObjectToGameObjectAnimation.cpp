/*
 * Hands over from one scene object to another by switching their active states, and registers the
 * enumerations of the stored animation settings. The animated entry point forwards to the
 * immediate swap, so both behave alike.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameObjectToGameObjectAnimation.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel {

void GameObjectToGameObjectAnimation::AnimatedSwap(Engine::MonoBehaviour* controller,
                                                   Engine::GameObject* fromGameObject, Engine::GameObject* toGameObject,
                                                   bool isStart)
{
    (void)controller;
    (void)isStart;
    SwapImmediately(fromGameObject, toGameObject);
}

// If both arguments name the same object, it is switched off and then on again and so ends active;
// the reverse order would leave it inactive.
void GameObjectToGameObjectAnimation::SwapImmediately(Engine::GameObject* fromGameObject,
                                                      Engine::GameObject* toGameObject)
{
    // Each side is tested on its own, so a swap with one object missing still shows or hides the
    // other.
    if (fromGameObject)
        fromGameObject->SetActive(false);
    if (toGameObject)
        toGameObject->SetActive(true);
}

void GameObjectToGameObjectAnimation::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<AnimationModeType>(
        "Brantel.GameStructure.Game.ObjectModel.GameObjectToGameObjectAnimation.AnimationModeType",
        {{"Immediate", AnimationModeType::Immediate}, {"Glidework", AnimationModeType::Glidework}});
    registry.Enum<TransitionOrderType>(
        "Brantel.GameStructure.Game.ObjectModel.GameObjectToGameObjectAnimation.TransitionOrderType",
        {{"OutIn", TransitionOrderType::OutIn}, {"Parallel", TransitionOrderType::Parallel}});
}

} // namespace Brantel::GameStructure::Game::ObjectModel
