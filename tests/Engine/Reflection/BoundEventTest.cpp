/*
 * Checks which argument a bound call receives when the event itself is raised with one. A
 * component registered by name records every object passed to it, so the order and the source of
 * the arguments can be read from one vector.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <vector>

namespace {

class TouchRecorder : public Engine::MonoBehaviour {
public:
    void Touched(Engine::GameObject* other) { touched.push_back(other); }
    std::vector<Engine::GameObject*> touched;
};

void RegisterRecorder(Engine::TypeRegistry& registry)
{
    registry.Class<TouchRecorder, Engine::MonoBehaviour>("BoundEventArgumentTests.TouchRecorder")
        .Method("Touched", &TouchRecorder::Touched);
}

class BoundEventArgumentTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("BoundEventArgumentTests", &RegisterRecorder);
    }
};

} // namespace

TEST_F(BoundEventArgumentTest, RaisedArgumentGoesOnlyToCallsWithoutTheirOwn)
{
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    auto* recorder = holder->AddComponent<TouchRecorder>();
    Engine::GameObject* fixed = Engine::GameObject::Create("Fixed");
    Engine::GameObject* raised = Engine::GameObject::Create("Raised");

    Engine::BoundEvent event;
    // The empty last member leaves this call without an argument of its own, so it takes whatever
    // Invoke passes. The next call carries "Fixed" and keeps it.
    event.AddCall({holder, "BoundEventArgumentTests.TouchRecorder", "Touched", {}});
    event.AddCall({holder, "BoundEventArgumentTests.TouchRecorder", "Touched", Engine::Ref<Engine::Object>(fixed)});
    int listened = 0;
    event.AddListener([&] { ++listened; });

    event.Invoke(Engine::Ref<Engine::Object>(raised));
    EXPECT_EQ(recorder->touched, (std::vector<Engine::GameObject*>{raised, fixed}));
    // Raised without an argument, the open call receives a null pointer and the other still gets
    // "Fixed". The vector is not cleared in between, so the expected list starts with the two
    // entries of the first Invoke.
    event.Invoke();
    EXPECT_EQ(recorder->touched, (std::vector<Engine::GameObject*>{raised, fixed, nullptr, fixed}));
    EXPECT_EQ(listened, 2);
}
