/*
 * Turns hex text into colours and back, and blends two colours in HSV space. Parsing reads two
 * digits at a time, and a failure in any pair travels as an exception to ParseColorString, which
 * logs it and returns a fallback, so callers see no throw from bad digits or short text.
 */
#include "Brantel/Display/ColorHelper.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Brantel::Display {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

float HexByte(const std::string& text, size_t at)
{
    if (at + 2 > text.size())
        throw std::invalid_argument("The text is too short.");
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        throw std::invalid_argument("\"" + text.substr(at, 2) + "\" is not a hexadecimal number.");
    return static_cast<float>(high * 16 + low) / 255.0f;
}

} // namespace

Engine::Color ColorHelper::ParseColorString(const std::optional<std::string>& colorString)
{
    if (!colorString || colorString->empty())
        return Engine::Color::black();
    std::string text = *colorString;
    // An odd length means one extra leading character, dropped without looking at which it is:
    // "#FF8000" becomes "FF8000". "FFF" becomes "FF" and then fails as too short at the second
    // pair.
    if (text.size() % 2 == 1)
        text.erase(0, 1);
    try {
        Engine::Color color{HexByte(text, 0), HexByte(text, 2), HexByte(text, 4), 1};
        if (text.size() == 8)
            color.a = HexByte(text, 6);
        return color;
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error("Unable to convert " + *colorString + " to Color. " + error.what());
        return Engine::Color::clear();
    }
}

std::string ColorHelper::HexString(Engine::Color32 color, bool includeAlpha)
{
    return includeAlpha ? fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a)
                        : fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Engine::Color ColorHelper::LerpHSV(ColorHSV a, ColorHSV b, float t)
{
    // The hues are put in increasing order (and t flipped with them) so the shorter way round
    // is found one way; saturation, value and alpha keep the caller's order and t.
    const float along = t;
    float ha = a.h, hb = b.h;
    float d = hb - ha;
    if (ha > hb) {
        std::swap(ha, hb);
        d = -d;
        t = 1 - t;
    }
    float h;
    if (d > 0.5f) {
        // Lifting the lower hue by a full turn makes the path cross 0. From 0.9 to 0.1 at t 0.25,
        // the swap gives ha 0.1, hb 0.9, t 0.75; then 1.1 + 0.75 * (0.9 - 1.1) = 0.95, a quarter
        // of the way from 0.9 up to 1.1.
        ha += 1;
        h = std::fmod(ha + t * (hb - ha), 1.0f);
    } else {
        h = ha + t * d;
    }
    return ColorHSV(h, a.s + along * (b.s - a.s), a.v + along * (b.v - a.v), a.a + along * (b.a - a.a)).ToRGB();
}

} // namespace Brantel::Display
