/*
 * Runs an action on a click or tap unless a dialog or a blocking UI object takes precedence.
 * Update filters the press and then calls RunMethod, which the derived classes here implement by
 * loading their SceneName. A derived class that overrides Update would lose this filtering.
 */
#include "Brantel/Input/Components/OnMouseClickOrTap.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/UI/Dialogs/Components/DialogManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/EventSystem.h"

namespace Brantel::Input::Components {

void OnMouseClickOrTap::Update()
{
    if (!Engine::Input::GetMouseButtonDown(0))
        return;
    // A scene without a dialog manager counts as having no dialog open, so the tap goes on to the
    // next test.
    const auto* dialogs = UI::Dialogs::Components::DialogManager::Instance();
    if (dialogs && dialogs->Count() > 0)
        return;
    // Tested last, because it may need a raycast while the earlier tests are simple queries.
    if (IsBlocked())
        return;
    RunMethod();
}

bool OnMouseClickOrTap::IsBlocked() const
{
    // With no blocking objects or no event system there is nothing to test against, so the tap is
    // let through.
    if (BlockingGameObjects.empty() || !Engine::EventSystem::current())
        return false;
    const Engine::Vector3 pointer = Engine::Input::mousePosition();
    // All hits are looked at, not just the first, so a blocking object still blocks when another
    // element is hit before it.
    for (const Engine::RaycastResult& hit : Engine::EventSystem::FrameRaycast({pointer.x, pointer.y})) {
        if (!hit.gameObject)
            continue;
        // Empty references in the list are skipped. A hit on a label inside a listed panel blocks,
        // because the label's transform is a child of the panel's.
        for (const Engine::Ref<Engine::GameObject>& blocking : BlockingGameObjects)
            if (blocking && hit.gameObject->transform()->IsChildOf(blocking->transform()))
                return true;
    }
    return false;
}

void OnMouseClickOrTap::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnMouseClickOrTap, Engine::MonoBehaviour>("Brantel.Input.Components.OnMouseClickOrTap")
        .Field("BlockingGameObjects", &OnMouseClickOrTap::BlockingGameObjects);
}

void OnMouseClickOrTapLoadScene::RunMethod() { GameStructure::GameManager::LoadSceneWithTransitions(SceneName); }

void OnMouseClickOrTapLoadScene::RegisterType(Engine::TypeRegistry& registry)
{
    // OnMouseClickOrTap is named as the base and registers BlockingGameObjects itself, so only
    // SceneName is added here.
    registry.Class<OnMouseClickOrTapLoadScene, OnMouseClickOrTap>("Brantel.Input.Components.OnMouseClickOrTapLoadScene")
        .Field("SceneName", &OnMouseClickOrTapLoadScene::SceneName);
}

void OnMouseClickOrTapLoadLevel::Awake()
{
    Engine::Log::Warning(
        "OnMouseClickOrTapLoadLevel is deprecated and will be removed. Replace it with OnMouseClickOrTapLoadScene",
        this);
}

// Does the same as OnMouseClickOrTapLoadScene, so replacing the component only means carrying over
// its fields.
void OnMouseClickOrTapLoadLevel::RunMethod() { GameStructure::GameManager::LoadSceneWithTransitions(SceneName); }

void OnMouseClickOrTapLoadLevel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnMouseClickOrTapLoadLevel, OnMouseClickOrTap>("Brantel.Input.Components.OnMouseClickOrTapLoadLevel")
        .Field("SceneName", &OnMouseClickOrTapLoadLevel::SceneName);
}

} // namespace Brantel::Input::Components
