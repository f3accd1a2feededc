#pragma once
// Contact detection without collision response: bodies move by simple integration, a grid
// broad phase finds the pairs whose boxes overlap, exact overlap tests decide, and the touching
// set is compared with the previous step's to raise enter, stay and exit.
//
// A pair is considered only when at least one side has a body that is not static; a solid pair
// (neither shape a trigger) also needs one dynamic body. Shapes on the same body never touch.
// Contact calls go to every behaviour of both objects (and of the body's object when the body
// sits on an ancestor), enabled or not, so a disabled script can react by enabling itself;
// an object that is not active in the hierarchy hears nothing (not even its own exit).

#include "Engine/Core/Object.h"
#include "Engine/Physics/Bounds.h"
#include "Engine/Physics/BroadPhase.h"
#include "Engine/Physics/ContactWorld.h"
#include "Engine/Physics/Overlap.h"

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class GameObject;

class SimpleContactWorld : public ContactWorld {
public:
    SimpleContactWorld();
    void Step(float step) override;
    void OnShapeRemoved(const Collider* shape) override;
    void OnShapeRemoved(const Collider2D* shape) override;
    size_t contactCount() const override { return m_contacts.size(); }

    enum class Phase : uint8_t { Enter, Stay, Exit };

private:
    enum class Kind : uint8_t { Box, Sphere, Rect, Circle, Other };
    struct Shape {
        Component* collider = nullptr;
        Component* body = nullptr; // Rigidbody / Rigidbody2D, or none
        Bounds box;
        bool trigger = false;
        int bodyKind = 3; // 0 dynamic, 1 kinematic, 2 static, 3 none
        Kind kind = Kind::Other;
        // World geometry, worked out once per step.
        OrientedBox obb; // Box
        OrientedRect rect; // Rect
        Vector3 centre{0}; // Sphere, Circle (x, y)
        float radius = 0; // Sphere, Circle
    };
    struct Contact {
        Ref<Component> a, b;
        Ref<Component> bodyA, bodyB; // as found when the pair was last seen touching
        bool trigger;
        bool is2D;
        uint32_t seenStep;
    };
    struct Event {
        Ref<Component> a, b;
        Ref<Component> bodyA, bodyB;
        bool trigger;
        bool is2D;
        Phase phase;
    };

    void Integrate(float step);
    void Collect3D();
    void Collect2D();
    void FindContacts(const Shape* shapes, size_t count, bool is2D);
    static bool Touching(const Shape& a, const Shape& b, bool is2D);
    void Note(const Shape& a, const Shape& b, bool trigger, bool is2D);
    void RemoveShape(const Component* shape);
    static void Dispatch(const Event& e);
    static void DispatchSide(const Event& e, int side);

    // Records are reused from step to step and overwritten field by field: clearing and
    // re-creating them would zero every record, geometry of the kinds it is not, included.
    std::vector<Shape> m_shapes3D, m_shapes2D;
    size_t m_count3D = 0, m_count2D = 0;
    // Contacts come and go by the thousand each step: their nodes are recycled from a pool
    // (the general heap in sanitizer builds, which must see every allocation).
    std::pmr::unsynchronized_pool_resource m_contactNodes;
    std::pmr::unordered_map<uint64_t, Contact> m_contacts;
    std::vector<Event> m_events;
    std::vector<Event> m_dispatchList;
    std::vector<BroadPhase::Box> m_boxes;
    BroadPhase m_broadPhase;
    // The objects carrying a body this step, so each shape finds its body without searching
    // the components of every object above it. Open addressing in one block: every shape
    // looks itself up each step, and a node per entry would cost a cache miss per look.
    class BodyIndex {
    public:
        void Clear(size_t expected);
        /// The first body added for an object is the one kept.
        void Add(const GameObject* owner, Component* body);
        Component* Find(const GameObject* owner) const;
        bool empty() const { return m_count == 0; }

    private:
        struct Slot {
            const GameObject* owner = nullptr;
            Component* body = nullptr;
        };
        static uint64_t HashOf(const GameObject* owner);
        size_t SlotOf(const GameObject* owner, uint64_t hash) const;
        std::vector<Slot> m_slots;
        // One bit per hash value range, set for every owner added: most shapes have no body of
        // their own, and a clear bit answers them without walking a run of slots.
        std::vector<uint64_t> m_filter;
        size_t m_count = 0;
    };
    BodyIndex m_bodyOwners;
    uint32_t m_step = 0;
    bool m_dispatching = false;
};

} // namespace Engine
