/*
 * Sorts the channels with two comparisons so that one formula serves whichever channel is largest;
 * ToHSV then divides chroma by value to get saturation.
 */
#include "Brantel/Display/ColorExtension.h"

#include <algorithm>

namespace Brantel::Display {

Engine::Vector3 ColorExtension::RGBtoHCV(Engine::Color color)
{
    const Engine::Vector4 p = color.g < color.b ? Engine::Vector4(color.b, color.g, -1.0f, 2.0f / 3.0f)
                                                : Engine::Vector4(color.g, color.b, 0.0f, -1.0f / 3.0f);
    const Engine::Vector4 q =
        color.r < p.x ? Engine::Vector4(p.x, p.y, p.w, color.r) : Engine::Vector4(color.r, p.y, p.z, p.x);
    const float c = q.x - std::min(q.w, q.y);
    // For pure green q is (1, 0, -1/3, 0), so c is 1 and h is |0 - 1/3| = 1/3.
    const float h = std::fabs((q.w - q.y) / (6 * c + EPSILON) + q.z);
    return {h, c, q.x};
}

ColorHSV ColorExtension::ToHSV(Engine::Color color)
{
    const Engine::Vector3 hcv = RGBtoHCV(color);
    return {hcv.x, hcv.y / (hcv.z + EPSILON), hcv.z, color.a};
}

} // namespace Brantel::Display
