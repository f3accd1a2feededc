#pragma once
// Shows the object template of the context item under Parent (or this object). Each item's copy
// is made once, on its first showing, and kept; a selection change hides the shown copy and
// shows the new item's.

#include "Brantel/GameStructure/Game/ObjectModel/GameObjectToGameObjectAnimation.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisablePrefabType.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class ShowPrefab : public GameItemContextBaseRunnable<T> {
public:
    ObjectModel::LocalisablePrefabType PrefabType = ObjectModel::LocalisablePrefabType::Custom;
    std::string Name;
    Engine::Ref<Engine::GameObject> Parent;
    bool WorldPositionStays = false;
    Game::ObjectModel::GameObjectToGameObjectAnimation GameObjectToGameObjectAnimation;

    void RunMethod(bool isStart) override
    {
        ObjectModel::GameItem* item = this->GetGameItem();
        if (!item)
            return;
        Engine::GameObject* instance = InstanceFor(*item);
        // At once on the first run; afterwards as the swap settings say.
        if (isStart)
            Game::ObjectModel::GameObjectToGameObjectAnimation::SwapImmediately(m_selected.get(), instance);
        else
            GameObjectToGameObjectAnimation.AnimatedSwap(this, m_selected.get(), instance, isStart);
        m_selected = Engine::Ref<Engine::GameObject>(instance);
    }

    /// The copy being shown; none before the first run or when the item has no template.
    Engine::GameObject* SelectedInstance() const { return m_selected.get(); }

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("PrefabType", &ShowPrefab::PrefabType)
            .Field("Name", &ShowPrefab::Name)
            .Field("Parent", &ShowPrefab::Parent)
            .Field("WorldPositionStays", &ShowPrefab::WorldPositionStays)
            .Field("GameObjectToGameObjectAnimation", &ShowPrefab::GameObjectToGameObjectAnimation);
    }

private:
    // The kept copy of the item, made hidden on first need; none when it has no template.
    Engine::GameObject* InstanceFor(const ObjectModel::GameItem& item)
    {
        Engine::Ref<Engine::GameObject>& cached = m_instances[item.Number()];
        if (!cached) {
            Engine::GameObject* parent = Parent ? Parent.get() : this->gameObject();
            Engine::GameObject* made =
                item.InstantiatePrefab(PrefabType, Name, parent->transform(), WorldPositionStays);
            if (made)
                made->SetActive(false);
            cached = Engine::Ref<Engine::GameObject>(made);
        }
        return cached.get();
    }

    std::unordered_map<int32_t, Engine::Ref<Engine::GameObject>> m_instances;
    Engine::Ref<Engine::GameObject> m_selected;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
