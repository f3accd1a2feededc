#pragma once
// A colour of four bytes (0-255 per channel), as designers pick them, converted to and from the
// float colour by scaling with 255. In files: [r, g, b] or [r, g, b, a] in whole numbers.

#include "Engine/Core/Math.h"

#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {}
    /// Each channel clamped to 0..1, then rounded to the nearest byte.
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    friend bool operator==(const Color32&, const Color32&) = default;

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

private:
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
};

} // namespace Engine
