/*
 * Holds a box as centre and half-size and derives its corners on demand; the containment, overlap
 * and ray tests all compare those corners axis by axis. FromMinMax turns corners back into the
 * stored form, and Encapsulate uses it to rebuild the box.
 */
#pragma once
// An axis-aligned box: centre and half-size.

#include "Engine/Physics/Ray.h"

#include <algorithm>

namespace Engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    // Takes the full size, not the half-size: a size of 4 on an axis is stored as an extent of 2.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const
    {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// Touching boxes intersect.
    bool Intersects(const Bounds& o) const
    {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
    }
    /// Grows the box to include `p`.
    void Encapsulate(Vector3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    /// Distance along `ray` to the box (0 when the origin is inside); false when missed.
    bool IntersectRay(const Ray& ray, float& distance) const
    {
        // tMin to tMax is the stretch of the ray inside the slabs tested so far. Starting at 0
        // rejects boxes behind the origin. From x = -5 along +x, a box of size 2 at zero gives 4
        // to 6, so the distance is 4.
        float tMin = 0, tMax = std::numeric_limits<float>::max();
        const Vector3 lo = min(), hi = max();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces would divide by almost zero; it misses unless
            // its origin already lies between them.
            if (std::fabs(ray.direction[i]) < 1e-12f) {
                if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i])
                    return false;
                continue;
            }
            float t0 = (lo[i] - ray.origin[i]) / ray.direction[i];
            float t1 = (hi[i] - ray.origin[i]) / ray.direction[i];
            if (t0 > t1)
                std::swap(t0, t1);
            tMin = std::max(tMin, t0);
            tMax = std::min(tMax, t1);
            if (tMin > tMax)
                return false;
        }
        distance = tMin;
        return true;
    }
};

} // namespace Engine
