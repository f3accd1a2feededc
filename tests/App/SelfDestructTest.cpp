/*
 * Checks that an object is removed after its set time, counted from when it first becomes active.
 * Weak references tell whether it is still there, as a plain pointer would dangle.
 */
#include "App/SelfDestruct.h"

#include "AppTest.h"

using namespace Engine;

namespace {

class SelfDestructTest : public AppTest {};

TEST_F(SelfDestructTest, TheObjectGoesItsTimeAfterItIsFirstEnabled)
{
    // Lets 2.5 s pass first, more than the lifetime of 2, so a count from the start of the run
    // would fail.
    Step(5, 0.5f);
    GameObject* go = GameObject::Create("Sparkle");
    GameObject::Create("Child", go->transform());
    go->AddComponent<SelfDestruct>()->time = 2;
    Ref<GameObject> ref(go);
    Ref<GameObject> child(go->transform()->GetChild(0)->gameObject());

    Step(3, 0.5f); // the count starts with the first frame, so 1.5 s have passed
    EXPECT_TRUE(ref);
    Step(2, 0.5f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
}

TEST_F(SelfDestructTest, AnObjectThatStartsInactiveLivesFromItsActivation)
{
    GameObject* go = GameObject::Create("Later");
    go->SetActive(false);
    go->AddComponent<SelfDestruct>()->time = 1;
    Ref<GameObject> ref(go);
    // Five seconds while inactive, far beyond its time of 1, must not count.
    Step(10, 0.5f);
    ASSERT_TRUE(ref);
    go->SetActive(true);
    Step(2, 0.5f);
    EXPECT_TRUE(ref);
    Step(2, 0.5f);
    EXPECT_FALSE(ref);
}

} // namespace
