#include "Brantel/Display/Placement/Components/FixedMovement.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/HookRunner.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

bool IsLevelRunning()
{
    const auto* manager = GameStructure::Levels::LevelManager::Instance();
    return manager && manager->IsLevelRunning();
}

void FixedMovement::Update()
{
    if (OnlyWhenLevelRunning && !IsLevelRunning())
        return;
    const Engine::Vector3 delta = Speed * Engine::Time::deltaTime();
    // Through the game object, whose accessors are inline: these run for every mover every frame.
    Engine::GameObject* go = gameObject();
    Engine::Transform* own = go->transform();
    // A root object's own axes are its local rotation: no world matrix to build.
    if (!go->parentObject())
        own->SetLocalPosition(own->localPosition() + own->localRotation() * delta);
    else
        own->Translate(delta);
}

// Movers come in hundreds: walk them with Update inlined.
const Engine::FrameRunners* FixedMovement::frameRunners() const { return &Engine::FrameRunnersOf<FixedMovement>; }

void FixedMovement::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<FixedMovement, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.FixedMovement")
        .Field("Speed", &FixedMovement::Speed)
        .Field("OnlyWhenLevelRunning", &FixedMovement::OnlyWhenLevelRunning);
}

} // namespace Brantel::Display::Placement::Components
