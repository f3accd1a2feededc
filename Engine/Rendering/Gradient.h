#pragma once
// A colour that varies along 0..1: colour keys and alpha keys, each blended linearly between the
// neighbouring keys and held beyond the first and last. In files:
//   {"colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}, ...]}
// Keys may come in any order. No colour keys read as white, no alpha keys as opaque.

#include "Engine/Core/Math.h"
#include "Engine/Reflection/FieldInfo.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;

    static void DescribeFields(RecordFields<GradientColorKey>& fields)
    {
        fields.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    static void DescribeFields(RecordFields<GradientAlphaKey>& fields)
    {
        fields.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
    }
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    /// The colour at `time` (clamped to 0..1).
    Color Evaluate(float time) const;

    static void DescribeFields(RecordFields<Gradient>& fields)
    {
        fields.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
    }
};

} // namespace Engine
