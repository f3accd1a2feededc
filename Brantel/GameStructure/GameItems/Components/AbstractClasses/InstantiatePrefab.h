#pragma once
// Copies the object template of an item of kind T under Parent (or this object) at the chosen
// point of life. The item is the one selected when the component is created; copies are not kept.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisablePrefabType.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class InstantiatePrefab : public GameObjects::Components::AbstractClasses::RunOnState {
public:
    ObjectModel::LocalisablePrefabType PrefabType = ObjectModel::LocalisablePrefabType::Custom;
    std::string Name;
    Engine::Ref<Engine::GameObject> Parent;
    bool WorldPositionStays = false;
    /// Taken at creation.
    Engine::Ref<T> CurrentItem;

    /// The item to copy from: the selected one of the kind's manager.
    virtual T* GetCurrentItem() = 0;

    void Awake() override
    {
        CurrentItem = Engine::Ref<T>(GetCurrentItem());
        RunOnState::Awake();
    }

    void RunMethod() override
    {
        T* item = CurrentItem.get();
        if (!item)
            return;
        Engine::GameObject* parent = Parent ? Parent.get() : gameObject();
        item->InstantiatePrefab(PrefabType, Name, parent->transform(), WorldPositionStays);
    }

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("PrefabType", &InstantiatePrefab::PrefabType)
            .Field("Name", &InstantiatePrefab::Name)
            .Field("Parent", &InstantiatePrefab::Parent)
            .Field("WorldPositionStays", &InstantiatePrefab::WorldPositionStays);
    }
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
