#pragma once
// Fixture of the framework's tests: the headless runtime with the framework's types and file
// kinds registered and the test's resources roots set, again after every restart, and a game
// manager made the way a scene load makes it. A derived fixture that overrides OnRuntimeCreated
// calls this one's first.

#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

class BrantelTest : public EngineTest {
protected:
    BrantelTest() = default;
    /// `roots`: the resources folder of every runtime of the test, searched in order (for example
    /// FixturePath("managers"), or that and Brantel::FrameworkResourcesRoot()).
    explicit BrantelTest(std::vector<std::string> roots) : m_roots(std::move(roots)) {}

    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots(m_roots);
    }

    /// A game manager on a new "GameManager" object, made in one batch as a scene load makes it:
    /// `configure` sets its fields before its creation calls run.
    Brantel::GameStructure::GameManager*
    StartGame(const std::function<void(Brantel::GameStructure::GameManager&)>& configure = {})
    {
        runtime().BeginBatch();
        auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<Brantel::GameStructure::GameManager>();
        if (configure)
            configure(*gm);
        runtime().EndBatch();
        return gm;
    }

private:
    std::vector<std::string> m_roots;
};

/// The numbers of game items in order, -99 standing for a missing item, so a wrong or absent
/// entry shows in the assertion's message.
template <class T>
std::vector<int32_t> NumbersOf(const std::vector<T*>& items)
{
    std::vector<int32_t> numbers;
    for (const T* item : items)
        numbers.push_back(item ? item->Number() : -99);
    return numbers;
}

} // namespace Testing
