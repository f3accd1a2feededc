/*
 * Makes the effects of actions and conditions visible to tests. The probes append to public
 * vectors or raise a counter when they run, and the tests read these afterwards. RegisterTestTypes
 * gives every probe a name, which Embedded and EmbeddedCondition put into reference entries and
 * scene files can use as well. GameLogicTest registers the types for its runtime, and its
 * StartGame and AddHolder create the objects inside a batch.
 */
#pragma once
// Shared by the action and condition tests: small probe actions and conditions, a component
// that holds lists the way runners do, and a fixture with a started game.

#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableType.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableTypeCounter.h"
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionTarget.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace LogicTests {

using namespace Brantel::GameStructure::Game::ObjectModel;
using namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses;
using Brantel::GameStructure::GameManager;

// Records each execution: when (game time) and which other object the context carried.
class RecordingAction : public GameAction {
public:
    // `other` is a plain pointer that does not keep the object alive, so compare it only while the
    // object exists.
    struct Execution {
        float time;
        Engine::GameObject* other;
    };
    void Execute(bool) override
    {
        // An action may run without a context. Null is recorded then, just as for a context that
        // carries no other object.
        const auto& context = InvocationContext();
        executions.push_back({Engine::Time::time(), context ? context->OtherGameObject.get() : nullptr});
    }
    // Sets the inherited delay straight from code, without going through serialized data.
    void SetDelay(float delay) { _delay = delay; }
    std::vector<Execution> executions;
};

// Records the object its target resolves to.
class TargetProbe : public GameActionTarget {
public:
    // Adds one entry per execution, whatever the target resolves to, so the vector's size is also
    // the number of runs.
    void Execute(bool) override { targets.push_back(ResolveTarget()); }
    std::vector<Engine::GameObject*> targets;
};

// Records the number of the item its context resolves to (0 for none).
class ItemProbe : public GameActionGameItemContextSelectableType {
public:
    void Execute(bool) override
    {
        // A missing item still adds an entry, so a run without an item differs from no run at all.
        Brantel::GameStructure::GameItems::ObjectModel::GameItem* item = GameItem();
        numbers.push_back(item ? item->Number() : 0);
    }
    std::vector<int32_t> numbers;
};

// Adds IntAmount to its counter: the smallest useful counter action.
class AddToCounter : public GameActionGameItemContextSelectableTypeCounter {
public:
    // Does nothing when the counter cannot be resolved.
    void Execute(bool) override
    {
        if (auto* counter = CounterReference())
            counter->Increase(IntAmount());
    }
};

// A condition with a fixed answer that counts its evaluations.
class FixedCondition : public GameCondition {
public:
    bool Evaluate() override
    {
        // Counted whatever the answer is, so a test can tell a condition that was false from one
        // that was skipped.
        ++evaluations;
        return answer;
    }
    bool answer = true;
    int evaluations = 0;
};

// Holds lists as runners do; scene files fill them.
class ListHolder : public Engine::MonoBehaviour {
public:
    std::vector<GameActionReference> ActionReferences;
    std::vector<GameConditionReference> ConditionReferences;
};

// The strings are the class names that entries and scene files must use. Each type is registered
// together with its base, and only members listed with Field can be set from data.
inline void RegisterTestTypes(Engine::TypeRegistry& registry)
{
    registry.Class<RecordingAction, GameAction>("LogicTests.RecordingAction");
    registry.Class<TargetProbe, GameActionTarget>("LogicTests.TargetProbe");
    registry.Class<ItemProbe, GameActionGameItemContextSelectableType>("LogicTests.ItemProbe");
    registry.Class<AddToCounter, GameActionGameItemContextSelectableTypeCounter>("LogicTests.AddToCounter");
    // `answer` can be set from data, while `evaluations` is left out and remains plain test state.
    registry.Class<FixedCondition, GameCondition>("LogicTests.FixedCondition").Field("answer", &FixedCondition::answer);
    registry.Class<ListHolder, Engine::MonoBehaviour>("LogicTests.ListHolder")
        .Field("ActionReferences", &ListHolder::ActionReferences)
        .Field("ConditionReferences", &ListHolder::ConditionReferences);
}

/// An embedded entry built in code.
inline GameActionReference Embedded(const std::string& className, const std::string& data = "",
                                    std::vector<Engine::Ref<Engine::Object>> references = {})
{
    // The references are taken by value and moved into the entry, so a caller's own list stays
    // intact unless it is moved in.
    GameActionReference entry;
    entry.SetClassName(className);
    entry.SetData(data);
    entry.SetObjectReferences(std::move(references));
    return entry;
}

// Counterpart of Embedded for conditions, without object references.
inline GameConditionReference EmbeddedCondition(const std::string& className, const std::string& data = "")
{
    GameConditionReference entry;
    entry.SetClassName(className);
    entry.SetData(data);
    return entry;
}

class GameLogicTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
        // The Brantel types go in first because the test types derive from them.
        registry.RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        registry.RegisterLibrary("LogicTests", &RegisterTestTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("actions")});
    }

    // Creates a game manager with five automatic levels. `configure` runs after these settings and
    // can override each of them, for example to get 3 levels instead of 5. All of it happens
    // before the batch ends, so the manager does not start with half of its settings.
    GameManager* StartGame(const std::function<void(GameManager&)>& configure = {})
    {
        runtime().BeginBatch();
        GameManager* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gm->NumberOfAutoCreatedLevels = 5;
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (configure)
            configure(*gm);
        runtime().EndBatch();
        return gm;
    }

    // The holder comes back with both lists empty, for the test to fill.
    ListHolder* AddHolder(const std::string& name)
    {
        runtime().BeginBatch();
        ListHolder* holder = Engine::GameObject::Create(name)->AddComponent<ListHolder>();
        runtime().EndBatch();
        return holder;
    }
};

} // namespace LogicTests
