/*
 * Runs one physics step: it moves the bodies, gathers the enabled shapes into flat records, finds
 * overlapping pairs and compares them with the contacts of the step before. A pair seen for the
 * first time yields an enter, a known one a stay, and one not seen again an exit. These calls are
 * queued as events and sent only after the search is over, since script code may destroy or change
 * the very objects being walked. Removing a shape ends its contacts at once, outside the step. 3D
 * and 2D shapes are searched apart but share the contact map and the event list.
 */
#include "Engine/Physics/SimpleContactWorld.h"

#include "Engine/Core/BehaviourDispatch.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Overlap.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

// Continues the body type values 0 to 2, so one integer tells dynamic, kinematic, static and
// bodiless shapes apart.
constexpr int kNoBody = 3;

// A hint only: the address need not be valid.
inline void Prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The smaller id goes into the high half, so the key does not depend on argument order: ids 7 and
// 3 give the same key as 3 and 7.
uint64_t PairKey(const Component* a, const Component* b)
{
    uint32_t x = static_cast<uint32_t>(a->GetInstanceID()), y = static_cast<uint32_t>(b->GetInstanceID());
    if (x > y)
        std::swap(x, y);
    return (static_cast<uint64_t>(x) << 32) | y;
}

OrientedRect RectOf(const BoxCollider2D* box)
{
    const float a = box->worldAngle();
    return OrientedRect{box->worldCenter(),
                        {Vector2(std::cos(a), std::sin(a)), Vector2(-std::sin(a), std::cos(a))},
                        box->worldHalfSize()};
}

// The objects that hear about a shape's contacts: its own, and its body's when that is elsewhere.
template <class Body>
std::array<GameObject*, 2> Receivers(Component* shape, Body* body)
{
    // The second entry is null when there is no body or it sits on the shape's own object, so that
    // no object is told twice.
    return {shape->gameObject(), body && body->gameObject() != shape->gameObject() ? body->gameObject() : nullptr};
}

// Indexes the live bodies of kind Body by their object.
template <class Body, class Index>
void IndexBodies(Index& owners)
{
    // The list size is an upper bound for the entries added, as bodies without an object or marked
    // for destruction are left out.
    const auto& bodies = InstanceList<Body>::All();
    owners.Clear(bodies.size());
    for (Body* b : bodies)
        if (b->gameObject() && !b->IsMarkedForDestruction())
            owners.Add(b->gameObject(), b);
}

// The body on the shape's object or the nearest ancestor, as attachedRigidbody finds it.
template <class Body, class Index>
Body* BodyOf(const Component* shape, const Index& owners)
{
    // With no bodies at all, the walk up the hierarchy is spared for every shape.
    if (owners.empty())
        return nullptr;
    // The walk starts at the shape's own object and stops at the first match, which is the nearest
    // body. The cast below relies on the index holding bodies of the one kind Body.
    for (const Transform* t = shape->transform(); t; t = t->parent())
        if (Component* body = owners.Find(t->gameObject()))
            return static_cast<Body*>(body);
    return nullptr;
}

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_CONTACT_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_CONTACT_NODE_POOL 0
#endif
#endif
#ifndef ENGINE_CONTACT_NODE_POOL
#define ENGINE_CONTACT_NODE_POOL 1
#endif

// Under AddressSanitizer the contact nodes come from plain new and delete, because a pool holds on
// to freed memory and would hide the use of an erased node. Other builds use the pool.
std::pmr::memory_resource* ContactNodeResource(std::pmr::memory_resource* pool)
{
#if ENGINE_CONTACT_NODE_POOL
    return pool;
#else
    (void)pool;
    return std::pmr::new_delete_resource();
#endif
}

// A missing body counts as standing still, so relative velocities need no special case.
Vector3 VelocityOf(Rigidbody* b) { return b ? b->velocity() : Vector3(0); }
Vector2 VelocityOf(Rigidbody2D* b) { return b ? b->velocity() : Vector2(0); }

} // namespace

// The map keeps the address of its memory resource, so the pool must outlive the map.
SimpleContactWorld::SimpleContactWorld() : m_contacts(ContactNodeResource(&m_contactNodes)) {}

void SimpleContactWorld::BodyIndex::Clear(size_t expected)
{
    // The size stays a power of two, because the slot and filter positions are found by masking.
    // It is also at least twice the expected count: 20 bodies need 40, so the table gets 64 slots
    // and the filter 8 words, or 512 bits.
    size_t size = 16;
    while (size < 2 * expected)
        size *= 2;
    m_slots.assign(size, Slot{});
    // Eight bits per slot keep false hits to a few in a hundred.
    m_filter.assign(size / 8, 0);
    m_count = 0;
}

uint64_t SimpleContactWorld::BodyIndex::HashOf(const GameObject* owner)
{
    // The lowest four address bits differ little between heap objects, so they are dropped before
    // the multiplication spreads the rest over the whole word.
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner) >> 4) * 0x9E3779B97F4A7C15ull;
}

size_t SimpleContactWorld::BodyIndex::SlotOf(const GameObject* owner, uint64_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    size_t slot = static_cast<size_t>(hash >> 32) & mask;
    // Linear probing: a taken slot sends the search to the next, wrapping at the end. It stops at
    // the owner or at an empty slot, and Add guarantees an empty one by keeping the table at most
    // half full. The table must not be empty here, which both callers ensure.
    while (m_slots[slot].owner && m_slots[slot].owner != owner)
        slot = (slot + 1) & mask;
    return slot;
}

void SimpleContactWorld::BodyIndex::Add(const GameObject* owner, Component* body)
{
    // Sixteen slots hold eight bodies; for the ninth, 2 * 9 exceeds 16 and the table doubles to
    // 32. The old entries must be inserted anew because their positions depend on the size. Those
    // inner calls cannot grow it again. A table with no slots yet starts at 16.
    if (2 * (m_count + 1) > m_slots.size()) {
        // More bodies than announced: grow, keeping what is there.
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max<size_t>(16, m_slots.size() * 2)));
        m_filter.assign(m_slots.size() / 8, 0);
        m_count = 0;
        for (const Slot& kept : old)
            if (kept.owner)
                Add(kept.owner, kept.body);
    }
    const uint64_t hash = HashOf(owner);
    Slot& slot = m_slots[SlotOf(owner, hash)];
    // The first body added for an object stays; a second one is ignored and not counted.
    if (slot.owner)
        return;
    slot = Slot{owner, body};
    ++m_count;
    // The filter is indexed by the low bits of the hash: the slot comes from the high ones.
    const size_t bit = static_cast<size_t>(hash) & (m_filter.size() * 64 - 1);
    m_filter[bit / 64] |= uint64_t{1} << (bit % 64);
}

Component* SimpleContactWorld::BodyIndex::Find(const GameObject* owner) const
{
    if (m_slots.empty())
        return nullptr;
    const uint64_t hash = HashOf(owner);
    const size_t bit = static_cast<size_t>(hash) & (m_filter.size() * 64 - 1);
    // A clear bit proves that the object has no body, which settles most misses without touching
    // the slots. A set bit may belong to another object, so the table decides, and an empty slot
    // yields a null body.
    if (!(m_filter[bit / 64] >> (bit % 64) & 1))
        return nullptr;
    return m_slots[SlotOf(owner, hash)].body;
}

void SimpleContactWorld::Integrate(float step)
{
    const Vector3 g3 = Physics::gravity();
    const Vector2 g2 = Physics2D::gravity();
    // Bodies on inactive objects are passed over and keep their velocity until the object is
    // active again.
    for (Rigidbody* b : InstanceList<Rigidbody>::All())
        if (b->gameObject()->activeInHierarchy())
            b->Integrate(step, g3);
    for (Rigidbody2D* b : InstanceList<Rigidbody2D>::All())
        if (b->gameObject()->activeInHierarchy())
            b->Integrate(step, g2);
}

void SimpleContactWorld::Collect3D()
{
    // Rebuilt in every step, as bodies and parents may have changed. Collect2D refills the same
    // index with 2D bodies, so each of the two must index its own kind before it calls BodyOf.
    IndexBodies<Rigidbody>(m_bodyOwners);
    const auto& colliders = InstanceList<Collider>::All();
    // The array only grows, which keeps its memory between steps. Records past m_count3D are left
    // over from earlier steps and must not be read.
    if (m_shapes3D.size() < colliders.size())
        m_shapes3D.resize(colliders.size());
    size_t count = 0;
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled())
            continue;
        Rigidbody* body = BodyOf<Rigidbody>(c, m_bodyOwners);
        // Filled in place: a record built on the stack and copied stalls on its partial writes.
        Shape& s = m_shapes3D[count++];
        s.collider = c;
        s.body = body;
        s.box = c->bounds();
        s.trigger = c->isTrigger();
        s.bodyKind = body ? static_cast<int>(body->bodyType()) : kNoBody;
        // Only the fields of the chosen kind are written, and the others may still hold values of
        // an earlier shape. Readers must therefore look at `kind` first.
        if (c->form() == Collider::Form::Box) {
            s.kind = Kind::Box;
            s.obb = static_cast<BoxCollider*>(c)->worldBox();
        } else if (c->form() == Collider::Form::Sphere) {
            const auto* sphere = static_cast<SphereCollider*>(c);
            s.kind = Kind::Sphere;
            s.centre = sphere->worldCenter();
            s.radius = sphere->worldRadius();
        } else {
            s.kind = Kind::Other;
        }
    }
    m_count3D = count;
}

void SimpleContactWorld::Collect2D()
{
    // Replaces the 3D bodies in the shared index, so this must run after Collect3D has finished
    // with them.
    IndexBodies<Rigidbody2D>(m_bodyOwners);
    const auto& colliders = InstanceList<Collider2D>::All();
    if (m_shapes2D.size() < colliders.size())
        m_shapes2D.resize(colliders.size());
    size_t count = 0;
    const size_t total = colliders.size();
    for (size_t i = 0; i < total; ++i) {
        // Shapes and their objects are spread over the heap and each is met once a step: ask
        // for them a few shapes ahead so their loads overlap instead of queueing.
        if (i + 8 < total)
            Prefetch(colliders[i + 8]);
        if (i + 4 < total)
            if (const GameObject* go = colliders[i + 4]->gameObject()) {
                Prefetch(go);
                Prefetch(go->transform());
            }
        Collider2D* c = colliders[i];
        if (!c->isActiveAndEnabled())
            continue;
        Rigidbody2D* body = BodyOf<Rigidbody2D>(c, m_bodyOwners);
        // Leaving the shape out is enough to end its contacts: they are not seen in this step, so
        // Step sends their exits.
        if (body && !body->simulated())
            continue;
        Shape& s = m_shapes2D[count++];
        s.collider = c;
        s.body = body;
        s.trigger = c->isTrigger();
        s.bodyKind = body ? static_cast<int>(body->bodyType()) : kNoBody;
        const Collider2D::Form form = c->form();
        if (form == Collider2D::Form::Circle) {
            const auto* circle = static_cast<CircleCollider2D*>(c);
            // The box from the same centre and radius, each worked out once. Written member by
            // member: a box assembled on the stack is read back before its halves have landed.
            s.kind = Kind::Circle;
            Vector2 centre;
            float radius;
            const Transform* t = circle->transform();
            // Both conditions are needed: an offset would have to be turned and scaled, and a
            // parent would add its own placement. For radius 0.5 and local scale (-2, 1, 1) the
            // absolute values give 0.5 * 2 = 1.
            if (circle->offset() == Vector2(0, 0) && !t->parent()) {
                // A top-level object's world placement is its local one: the same values as the
                // shape's own accessors, without their walks up the hierarchy.
                centre = Vector2(t->localPosition());
                const Vector3 scale = glm::abs(t->localScale());
                radius = circle->radius() * std::max(scale.x, scale.y);
            } else {
                centre = circle->worldCenter();
                radius = circle->worldRadius();
            }
            const float half = radius * 2 * 0.5f;
            s.centre = Vector3(centre, 0);
            s.radius = radius;
            s.box.center = Vector3(centre, 0);
            s.box.extents = Vector3(half, half, 0);
        } else {
            s.box = c->bounds();
            s.box.center.z = 0; // depth plays no part in 2D
            s.kind = Kind::Other;
            if (form == Collider2D::Form::Box) {
                s.kind = Kind::Rect;
                s.rect = RectOf(static_cast<BoxCollider2D*>(c));
            }
        }
    }
    m_count2D = count;
}

// Picks the exact test for the two kinds, swapping the arguments where the round shape must come
// first. Sphere and Box are met only in the 3D list, Circle and Rect only in the 2D list, so mixed
// pairs do not arise. Pairs with an Other shape leave the switch and count as touching.
bool SimpleContactWorld::Touching(const Shape& a, const Shape& b, bool is2D)
{
    (void)is2D;
    const Vector2 ca(a.centre), cb(b.centre);
    switch (a.kind) {
    case Kind::Sphere:
        if (b.kind == Kind::Sphere)
            return Overlap::SphereSphere(a.centre, a.radius, b.centre, b.radius);
        if (b.kind == Kind::Box)
            return Overlap::SphereBox(a.centre, a.radius, b.obb);
        break;
    case Kind::Box:
        if (b.kind == Kind::Sphere)
            return Overlap::SphereBox(b.centre, b.radius, a.obb);
        if (b.kind == Kind::Box)
            return Overlap::BoxBox(a.obb, b.obb);
        break;
    case Kind::Circle:
        if (b.kind == Kind::Circle)
            return Overlap::CircleCircle(ca, a.radius, cb, b.radius);
        if (b.kind == Kind::Rect)
            return Overlap::CircleRect(ca, a.radius, b.rect);
        break;
    case Kind::Rect:
        if (b.kind == Kind::Circle)
            return Overlap::CircleRect(cb, b.radius, a.rect);
        if (b.kind == Kind::Rect)
            return Overlap::RectRect(a.rect, b.rect);
        break;
    case Kind::Other:
        break;
    }
    return true; // an unknown shape kind: its box is all we know
}

void SimpleContactWorld::FindContacts(const Shape* shapes, size_t count, bool is2D)
{
    // Box i is built from shape i, so the indices reported by the broad phase can be used on
    // `shapes` directly.
    m_boxes.clear();
    m_boxes.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Shape& s = shapes[i];
        const Vector3 lo = s.box.min(), hi = s.box.max();
        BroadPhase::Box& box = m_boxes.emplace_back();
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = lo[axis];
            box.max[axis] = hi[axis];
        }
    }
    m_broadPhase.FindPairs(m_boxes, [&](uint32_t i, uint32_t j) {
        const Shape& a = shapes[i];
        const Shape& b = shapes[j];
        // A contact needs a body on at least one side.
        if (a.bodyKind == kNoBody && b.bodyKind == kNoBody)
            return;
        // Shapes that belong to one body, such as parts on its child objects, do not touch each
        // other.
        if (a.body && a.body == b.body)
            return;
        const bool trigger = a.trigger || b.trigger;
        // Kinds 0 and 1 are dynamic and kinematic. A kinematic body against a bodiless shape is
        // therefore dropped when solid but kept when either is a trigger; static against static is
        // dropped in both cases.
        const bool anyMoving = a.bodyKind <= 1 || b.bodyKind <= 1;
        const bool anyDynamic = a.bodyKind == 0 || b.bodyKind == 0;
        if (!anyMoving || (!trigger && !anyDynamic))
            return;
        if (!Touching(a, b, is2D))
            return;
        // Creation order decides which side is "a", so the calls come in a stable order.
        if (a.collider->GetInstanceID() < b.collider->GetInstanceID())
            Note(a, b, trigger, is2D);
        else
            Note(b, a, trigger, is2D);
    });
}

// Compares a touching pair with the stored contacts and queues what follows from it. No script
// code runs here, so the shape records and the map stay as they are during the search.
void SimpleContactWorld::Note(const Shape& a, const Shape& b, bool trigger, bool is2D)
{
    const uint64_t key = PairKey(a.collider, b.collider);
    auto it = m_contacts.find(key);
    if (it != m_contacts.end() && it->second.trigger != trigger) {
        // The trigger flag changed mid-contact: the old kind of contact ends, the new one starts.
        const Contact& old = it->second;
        // The event copies the old contact before the erase, as `old` refers into the map. The
        // exit carries the old trigger flag and so reaches the callbacks that heard the enter.
        m_events.push_back({old.a, old.b, old.bodyA, old.bodyB, old.trigger, is2D, Phase::Exit});
        m_contacts.erase(it);
        // Marking the pair as not found lets the code below start it anew, so exit and enter are
        // both queued in this step, in that order.
        it = m_contacts.end();
    }
    const Ref<Component> bodyA(a.body), bodyB(b.body);
    if (it == m_contacts.end()) {
        const Ref<Component> shapeA(a.collider), shapeB(b.collider);
        m_contacts.emplace(key, Contact{shapeA, shapeB, bodyA, bodyB, trigger, is2D, m_step});
        m_events.push_back({shapeA, shapeB, bodyA, bodyB, trigger, is2D, Phase::Enter});
    } else {
        Contact& c = it->second;
        // This stamp keeps the contact alive: Step ends each one whose number is not the current
        // step.
        c.seenStep = m_step;
        // The bodies are refreshed because a shape may have gained, lost or changed its body while
        // still touching. A later exit then names the latest ones.
        c.bodyA = bodyA;
        c.bodyB = bodyB;
        m_events.push_back({c.a, c.b, bodyA, bodyB, trigger, is2D, Phase::Stay});
    }
}

void SimpleContactWorld::Step(float step)
{
    // A callback that runs another step returns here at once; going on would overwrite the event
    // list that is being sent.
    if (m_dispatching)
        return;
    // The number must advance before the search, or contacts of the last step would look as if
    // they had been seen in this one.
    ++m_step;
    // The bodies move first, so the shapes are collected at their new places.
    Integrate(step);
    Collect3D();
    Collect2D();
    m_events.clear();
    FindContacts(m_shapes3D.data(), m_count3D, false);
    FindContacts(m_shapes2D.data(), m_count2D, true);

    // Pairs no longer touching (moved apart, disabled, deactivated, or a side gone).
    // Step is never re-entered, so its list of calls is kept from step to step.
    std::vector<Event>& events = m_dispatchList;
    events.clear();
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        // The exit uses the references stored in the contact, since a shape that is disabled or
        // gone has no record in this step.
        if (it->second.seenStep != m_step) {
            const Contact& c = it->second;
            events.push_back({c.a, c.b, c.bodyA, c.bodyB, c.trigger, c.is2D, Phase::Exit});
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    // The exits were gathered in the order of the map; sorting by handle index makes the order of
    // the calls independent of it.
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return x.a.handle().index != y.a.handle().index ? x.a.handle().index < y.a.handle().index
                                                        : x.b.handle().index < y.b.handle().index;
    });
    // These exits go before the queued events, so an object that leaves one shape and enters
    // another hears of the leaving first.
    events.insert(events.end(), m_events.begin(), m_events.end());
    m_events.clear();

    // From here on script code runs. The flag has to stay set until the list is done, because
    // `events` is the member list that a nested step would clear.
    m_dispatching = true;
    for (size_t i = 0; i < events.size(); ++i) {
        // As in collecting: the objects of the calls a little ahead are asked for early.
        if (i + 4 < events.size()) {
            Prefetch(events[i + 4].a.get());
            Prefetch(events[i + 4].b.get());
        }
        if (i + 2 < events.size())
            for (const Ref<Component>* side : {&events[i + 2].a, &events[i + 2].b})
                if (const Component* shape = side->get())
                    if (const GameObject* go = shape->gameObject()) {
                        Prefetch(go);
                        Prefetch(go->components().data());
                    }
        Dispatch(events[i]);
    }
    m_dispatching = false;
    events.clear();
}

void SimpleContactWorld::Dispatch(const Event& e)
{
    // Side a, the shape with the lower instance id, hears first. The second call resolves the
    // references again, so it notices when the first has destroyed a shape.
    DispatchSide(e, 0);
    DispatchSide(e, 1);
}

void SimpleContactWorld::DispatchSide(const Event& e, int side)
{
    // A side destroyed meanwhile hears nothing and is no longer offered as "other".
    {
        // Side 0 takes a as the receiver and b as the other; side 1 swaps them. The bodies below
        // follow the same rule.
        Component* self = (side == 0 ? e.a : e.b).get();
        Component* other = (side == 0 ? e.b : e.a).get();
        if (!self || !other)
            return;
        // The flag was set from the list in which the pair was found, which makes the casts to the
        // 2D or 3D types valid.
        if (e.is2D) {
            auto* me = static_cast<Collider2D*>(self);
            auto* them = static_cast<Collider2D*>(other);
            auto* myBody = static_cast<Rigidbody2D*>((side == 0 ? e.bodyA : e.bodyB).get());
            auto* theirBody = static_cast<Rigidbody2D*>((side == 0 ? e.bodyB : e.bodyA).get());
            // Any callback may destroy either shape. These references are tested again before each
            // receiver and each behaviour, where the plain pointers could not tell.
            const Ref<Collider2D> themRef(them), meRef(me);
            for (GameObject* go : Receivers(me, myBody)) {
                if (!go || !go->activeInHierarchy())
                    continue;
                // The first receiver's callbacks may have destroyed a shape, and then the body's
                // object gets no call.
                if (!themRef || !meRef)
                    return;
                if (e.trigger) {
                    SendToBehaviours(go, "OnTrigger2D", DispatchTo::AllBehaviours, [&](Behaviour* b) {
                        if (!themRef)
                            return;
                        if (e.phase == Phase::Enter)
                            b->OnTriggerEnter2D(themRef.get());
                        else if (e.phase == Phase::Stay)
                            b->OnTriggerStay2D(themRef.get());
                        else
                            b->OnTriggerExit2D(themRef.get());
                    });
                } else {
                    // Filled once for each receiver and shared by its behaviours. The velocity is
                    // theirs minus mine: (3, 0) against (-1, 0) gives (4, 0), and the other side
                    // gets (-4, 0).
                    Collision2D c{them,
                                  me,
                                  theirBody,
                                  myBody,
                                  them->gameObject(),
                                  them->transform(),
                                  VelocityOf(theirBody) - VelocityOf(myBody)};
                    SendToBehaviours(go, "OnCollision2D", DispatchTo::AllBehaviours, [&](Behaviour* b) {
                        // The collision holds plain pointers to both shapes, so both must still
                        // exist before it is passed on. The trigger calls above hand over only the
                        // other shape and test just that one.
                        if (!themRef || !meRef)
                            return;
                        if (e.phase == Phase::Enter)
                            b->OnCollisionEnter2D(c);
                        else if (e.phase == Phase::Stay)
                            b->OnCollisionStay2D(c);
                        else
                            b->OnCollisionExit2D(c);
                    });
                }
            }
        } else {
            auto* me = static_cast<Collider*>(self);
            auto* them = static_cast<Collider*>(other);
            auto* myBody = static_cast<Rigidbody*>((side == 0 ? e.bodyA : e.bodyB).get());
            auto* theirBody = static_cast<Rigidbody*>((side == 0 ? e.bodyB : e.bodyA).get());
            // The same guards as in the 2D branch: each receiver and each behaviour gets a fresh
            // test.
            const Ref<Collider> themRef(them), meRef(me);
            for (GameObject* go : Receivers(me, myBody)) {
                if (!go || !go->activeInHierarchy())
                    continue;
                if (!themRef || !meRef)
                    return;
                if (e.trigger) {
                    SendToBehaviours(go, "OnTrigger", DispatchTo::AllBehaviours, [&](Behaviour* b) {
                        if (!themRef)
                            return;
                        if (e.phase == Phase::Enter)
                            b->OnTriggerEnter(themRef.get());
                        else if (e.phase == Phase::Stay)
                            b->OnTriggerStay(themRef.get());
                        else
                            b->OnTriggerExit(themRef.get());
                    });
                } else {
                    // The 3D collision names only the other side; the receiver's own shape is not
                    // part of it.
                    Collision c{them, theirBody, them->gameObject(), them->transform(),
                                VelocityOf(theirBody) - VelocityOf(myBody)};
                    SendToBehaviours(go, "OnCollision", DispatchTo::AllBehaviours, [&](Behaviour* b) {
                        if (!themRef || !meRef)
                            return;
                        if (e.phase == Phase::Enter)
                            b->OnCollisionEnter(c);
                        else if (e.phase == Phase::Stay)
                            b->OnCollisionStay(c);
                        else
                            b->OnCollisionExit(c);
                    });
                }
            }
        }
    }
}

void SimpleContactWorld::RemoveShape(const Component* shape)
{
    // The exits are collected and the contacts erased before any call is made. A callback may
    // remove another shape and come back here, which would otherwise upset the running iteration,
    // and an erased pair cannot be ended twice.
    std::vector<Event> exits;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        const Contact& c = it->second;
        // The contacts are not indexed by shape, so each removal walks the whole map.
        if (c.a.get() == shape || c.b.get() == shape) {
            exits.push_back({c.a, c.b, c.bodyA, c.bodyB, c.trigger, c.is2D, Phase::Exit});
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const Event& e : exits) {
        // Only the surviving side hears the exit; the removed shape is still readable during it.
        const bool removedIsA = e.a.get() == shape;
        Component* survivor = (removedIsA ? e.b : e.a).get();
        // When both shapes are going away, neither hears the exit.
        if (!survivor || survivor->IsMarkedForDestruction())
            continue;
        // The side number names the receiver: if the removed shape is a, side 1 makes b the one
        // that is told.
        DispatchSide(e, removedIsA ? 1 : 0);
    }
}

// Both kinds share one routine, as it only compares addresses as Component pointers and each
// stored contact knows whether it is 2D.
void SimpleContactWorld::OnShapeRemoved(const Collider* shape) { RemoveShape(shape); }
void SimpleContactWorld::OnShapeRemoved(const Collider2D* shape) { RemoveShape(shape); }

} // namespace Engine
