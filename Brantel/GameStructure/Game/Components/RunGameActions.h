#pragma once
// Runs an action list when its object starts or is enabled, or when something calls it (a
// button's click, typically).

#include "Brantel/GameStructure/Game/ObjectModel/GameActionReference.h"
#include "Engine/Core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::Components {

class RunGameActions : public Engine::MonoBehaviour {
public:
    enum class AutomaticallyRunEnum : int32_t { Never = 0, OnStart = 1, OnEnable = 2 };

    AutomaticallyRunEnum AutomaticallyRun() const { return _automaticallyRun; }
    void SetAutomaticallyRun(AutomaticallyRunEnum value) { _automaticallyRun = value; }
    std::vector<ObjectModel::GameActionReference>& ActionReferences() { return _actionReferences; }
    void SetActionReferences(std::vector<ObjectModel::GameActionReference> value)
    {
        _actionReferences = std::move(value);
    }

    void OnEnable() override;
    void Start() override;

    /// Executes the whole list now.
    void ExecuteActions();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void InitialiseOnce();

    AutomaticallyRunEnum _automaticallyRun = AutomaticallyRunEnum::Never;
    std::vector<ObjectModel::GameActionReference> _actionReferences;
    bool m_initialised = false;
};

} // namespace Brantel::GameStructure::Game::Components
