/*
 * Holds a colour in whole bytes, converts it to float channels and reads and writes it as a JSON
 * array, refusing values that do not fit a byte exactly.
 */
#pragma once
// A colour of four bytes (0-255 per channel), as designers pick them; in files [r, g, b, a]
// with a optional.

#include "Engine/Core/Math.h"
#include "Engine/Reflection/FieldCodec.h"

#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {}
    friend bool operator==(const Color32&, const Color32&) = default;

    // Maps 0 to 0 and 255 to 1; 51 becomes 0.2.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

template <>
struct FieldCodec<Color32> {
    static constexpr bool kHasRefs = false;
    static bool Read(const Json& j, Color32& v, ReadContext& ctx)
    {
        // Alpha starts at 255, so [255, 128, 0] reads as opaque.
        float f[4] = {0, 0, 0, 255};
        if (!Detail::ReadFloats(j, f, 3, 4, "array of 3 or 4 bytes (r, g, b, a)", ctx))
            return false;
        uint8_t bytes[4];
        for (int i = 0; i < 4; ++i) {
            // Written as a negated range test so that NaN, which fails every comparison, is
            // refused as well.
            if (!(f[i] >= 0 && f[i] <= 255) || std::floor(f[i]) != f[i]) {
                ctx.Error("array of 3 or 4 bytes (r, g, b, a) expected, each a whole number 0 to 255");
                return false;
            }
            bytes[i] = static_cast<uint8_t>(f[i]);
        }
        // Assigned only after all channels pass, so a failed read leaves the old colour untouched.
        v = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    static Json Write(const Color32& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

} // namespace Engine
