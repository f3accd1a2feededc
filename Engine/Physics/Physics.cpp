/*
 * Answers ray and point queries by walking the full list of live shapes on each call, and holds
 * the gravity for both worlds. A shape is first filtered by its enabled state and layer, and in 3D
 * by its trigger flag and bounding box, before its own exact test runs. The 2D queries do not
 * filter out triggers.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>

namespace Engine {
namespace {

struct WorldSettings {
    Vector3 gravity{0, -9.81f, 0};
    Vector2 gravity2D{0, -9.81f};
};

WorldSettings& Settings()
{
    static ProcessState<WorldSettings> settings;
    return *settings;
}

bool InMask(const Component* c, int32_t layerMask)
{
    // A layer outside 0 to 31 never matches, even with the mask -1. Mask 5 has bits 0 and 2 set,
    // so it accepts layers 0 and 2. The cast to unsigned keeps the shift free of sign bits.
    const int32_t layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

} // namespace

Vector3 Physics::gravity() { return Settings().gravity; }
void Physics::SetGravity(Vector3 g) { Settings().gravity = g; }
Vector2 Physics2D::gravity() { return Settings().gravity2D; }
void Physics2D::SetGravity(Vector2 g) { Settings().gravity2D = g; }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, bool hitTriggers)
{
    std::vector<RaycastHit> hits;
    for (Collider* c : InstanceList<Collider>::All()) {
        if (!c->isActiveAndEnabled() || !InMask(c, layerMask) || (!hitTriggers && c->isTrigger()))
            continue;
        float boxDistance = 0;
        if (!c->bounds().IntersectRay(ray, boxDistance) || boxDistance > maxDistance)
            continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance))
            hits.push_back(hit);
    }
    // The stable sort leaves hits at equal distance in the order of the instance list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask, bool hitTriggers)
{
    bool found = false;
    for (Collider* c : InstanceList<Collider>::All()) {
        if (!c->isActiveAndEnabled() || !InMask(c, layerMask) || (!hitTriggers && c->isTrigger()))
            continue;
        float boxDistance = 0;
        // The limit shrinks with each nearer hit: after one at 4, a shape whose box distance is 6
        // is skipped without its exact test. At equal distances the earlier shape stays.
        const float limit = found ? hit.distance : maxDistance;
        if (!c->bounds().IntersectRay(ray, boxDistance) || boxDistance > limit)
            continue;
        RaycastHit candidate;
        if (c->Raycast(ray, candidate, limit) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask)
{
    std::vector<Collider2D*> out;
    for (Collider2D* c : InstanceList<Collider2D>::All())
        if (c->isActiveAndEnabled() && InMask(c, layerMask) && c->OverlapPoint(point))
            out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask)
{
    for (Collider2D* c : InstanceList<Collider2D>::All())
        if (c->isActiveAndEnabled() && InMask(c, layerMask) && c->OverlapPoint(point))
            return c;
    return nullptr;
}

bool Physics2D::GetRayIntersection(const Ray& ray, RaycastHit2D& hit, float maxDistance, int32_t layerMask)
{
    bool found = false;
    for (Collider2D* c : InstanceList<Collider2D>::All()) {
        if (!c->isActiveAndEnabled() || !InMask(c, layerMask))
            continue;
        // The shape lies in the plane z = its object's depth.
        const float z = c->transform()->position().z;
        float t = 0;
        // A ray parallel to the plane can only meet it when it starts in it; t then stays 0 and
        // the origin itself is tested.
        if (std::fabs(ray.direction.z) < 1e-9f) {
            if (std::fabs(ray.origin.z - z) > 1e-6f)
                continue;
        } else {
            // From z = -10 with direction (0, 0, 1), a shape at z = 0 gives t = 10. This is a
            // distance only because the direction has unit length.
            t = (z - ray.origin.z) / ray.direction.z;
        }
        // Negative t means the plane is behind the origin. With `>=`, the first of two shapes at
        // the same distance wins.
        if (t < 0 || t > maxDistance || (found && t >= hit.distance))
            continue;
        const Vector3 p = ray.GetPoint(t);
        if (!c->OverlapPoint(Vector2(p.x, p.y)))
            continue;
        hit = RaycastHit2D{c, Vector2(p.x, p.y), t};
        found = true;
    }
    return found;
}

} // namespace Engine
