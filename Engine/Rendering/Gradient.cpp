/*
 * Evaluates a gradient by sampling the colour keys and the alpha keys separately through one
 * template, so the two lists may differ in length and in key times.
 */
#include "Engine/Rendering/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// The value of keys (time, value) at t: the neighbours' blend, the end keys' value beyond them.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get)
{
    if (keys.empty())
        return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= t && (!before || key.time >= before->time))
            before = &key;
        if (key.time >= t && (!after || key.time < after->time))
            after = &key;
    }
    if (!before)
        return get(*after);
    // On an exact hit both pointers have the same time, so this return also prevents a division by
    // zero below. Of several keys at that time the last one listed wins.
    if (!after || after->time <= before->time)
        return get(*before);
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
    const float f = (t - before->time) / (after->time - before->time);
    return get(*before) + (get(*after) - get(*before)) * f;
}

} // namespace

Color Gradient::Evaluate(float time) const
{
    const float t = Mathf::Clamp01(time);
    const Vector3 rgb = Sample(colorKeys, t, Vector3(1, 1, 1),
                               [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
    const float alpha = Sample(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

} // namespace Engine
