/*
 * Checks how weak references to engine objects behave as those objects are destroyed at once, at
 * the end of the frame or together with their scene. The tests create objects, hold references of
 * concrete, base and interface type, destroy the target, step frames where removal is deferred and
 * then read the references again. They also cover reused slots, casts between reference types,
 * instance ids and objects that are adopted rather than created in a scene.
 */
#include "support/EngineTest.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

namespace {

/// An interface: an abstract base that is not an Object.
class IScorable {
public:
    virtual ~IScorable() = default;
    virtual int Score() const = 0;
};

// Inherits the interface as its second base, so one object can be referenced through both its
// component type and a type unrelated to Object.
class Coin : public MonoBehaviour, public IScorable {
public:
    int Score() const override { return 10; }
};

using ObjectTest = Testing::EngineTest;

TEST_F(ObjectTest, RefReadsNoneOnceItsObjectIsDestroyed)
{
    struct Case {
        const char* name;
        void (*destroy)(GameObject*);
        // 1 for the deferred Destroy calls and 0 for the calls that remove the object before they
        // return.
        int framesBeforeGone; // frames to step before the ref must read none
    };
    const Case cases[] = {
        {"Destroy object", [](GameObject* go) { Object::Destroy(go); }, 1},
        {"Destroy component", [](GameObject* go) { Object::Destroy(go->GetComponent<Coin>()); }, 1},
        {"DestroyImmediate object", [](GameObject* go) { Object::DestroyImmediate(go); }, 0},
        {"Destroy parent", [](GameObject* go) { Object::Destroy(go->transform()->parent()->gameObject()); }, 1},
        {"Scene replaced", [](GameObject*) { Runtime::Current()->ResetActiveScene("Other"); }, 0},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("Parent");
        GameObject* go = GameObject::Create("Coin", parent->transform());
        Coin* coin = go->AddComponent<Coin>();
        Ref<Coin> byClass(coin);
        // The cast yields a pointer to the interface part of the coin. The reference must still
        // find the object that owns that part and go empty together with it.
        Ref<IScorable> byInterface(static_cast<IScorable*>(coin));
        Ref<Component> byBase(byClass);
        ASSERT_TRUE(byClass && byInterface && byBase) << c.name;
        EXPECT_EQ(byInterface->Score(), 10);

        c.destroy(go);
        if (c.framesBeforeGone > 0) {
            // A deferred Destroy leaves the object usable for the rest of the frame, so code that
            // runs later in the same frame may still read it.
            EXPECT_TRUE(byClass) << c.name << ": gone before the end of the frame";
            Step(c.framesBeforeGone);
        }
        EXPECT_FALSE(byClass) << c.name;
        EXPECT_FALSE(byInterface) << c.name;
        EXPECT_FALSE(byBase) << c.name;
        EXPECT_EQ(byInterface.get(), nullptr) << c.name;
        EXPECT_TRUE(byClass == nullptr) << c.name;
        // Some cases leave the parent or the coin's object alive. A fresh scene keeps those out of
        // the next case.
        runtime().ResetActiveScene("Untitled");
    }
}

TEST_F(ObjectTest, RefToAReusedSlotStillReadsNone)
{
    GameObject* first = GameObject::Create("First");
    Ref<GameObject> stale(first);
    const ObjectHandle oldHandle = first->handle();
    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("Second"); // may take the freed slot
    EXPECT_FALSE(stale);
    // The reference keeps its old handle even when it reads none. It can only stay empty if an
    // object placed in the same slot gets a different handle, which the next check asserts.
    EXPECT_EQ(stale.handle(), oldHandle);
    EXPECT_NE(second->handle(), oldHandle);
}

TEST_F(ObjectTest, RefConversionsAndComparisons)
{
    GameObject* go = GameObject::Create("A");
    Coin* coin = go->AddComponent<Coin>();
    Ref<Component> asComponent(coin);
    // As checks the real type of the object: it succeeds down to the class and across to the
    // interface, and gives an empty reference for a type the object does not have.
    EXPECT_EQ(asComponent.As<Coin>().get(), coin);
    EXPECT_EQ(asComponent.As<IScorable>().get(), static_cast<IScorable*>(coin));
    EXPECT_FALSE(asComponent.As<Transform>());
    EXPECT_TRUE(Ref<Coin>(coin) == Ref<Coin>(coin));
    EXPECT_FALSE(Ref<Coin>());
    EXPECT_FALSE(Ref<Coin>(nullptr));

    // Implements the interface without being an Object, so there is nothing for a reference to
    // track.
    class NotAnObject : public IScorable {
    public:
        int Score() const override { return 1; }
    } plain;
    EXPECT_FALSE(Ref<IScorable>(&plain)); // only objects the registry tracks can be referenced
}

TEST_F(ObjectTest, InstanceIdsAreUniqueAndNotReused)
{
    std::set<int32_t> ids;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("X");
        // insert reports false for a value already in the set. The object and its transform need
        // separate ids, and destroying both on each pass gives the next pass the chance to repeat
        // one.
        EXPECT_TRUE(ids.insert(go->GetInstanceID()).second);
        EXPECT_TRUE(ids.insert(go->transform()->GetInstanceID()).second);
        Object::DestroyImmediate(go);
    }
}

TEST_F(ObjectTest, DestroyOfAnAdoptedObjectFreesIt)
{
    struct Asset : Object {};
    Object* asset = runtime().AdoptObject(std::make_unique<Asset>());
    Ref<Object> ref(asset);
    Object::Destroy(asset);
    // The deferral holds for adopted objects too, although they belong to no scene: the asset
    // lives until the frame ends.
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}

} // namespace
