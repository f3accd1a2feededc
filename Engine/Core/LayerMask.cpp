#include "Engine/Core/LayerMask.h"

#include "Engine/Core/Runtime.h"

#include <array>

namespace Engine {

namespace {

constexpr int32_t kLayerCount = 32;
constexpr int32_t kFirstGameLayer = 8;

std::array<std::string, kLayerCount>& Names()
{
    static std::array<std::string, kLayerCount> names;
    static const bool registered = [] {
        auto reset = [] {
            names = {};
            names[0] = "Default";
            names[1] = "TransparentFX";
            names[2] = "Ignore Raycast";
            names[4] = "Water";
            names[5] = "UI";
        };
        reset();
        Runtime::RegisterReset(reset);
        return true;
    }();
    (void)registered;
    return names;
}

} // namespace

int32_t LayerMask::NameToLayer(std::string_view name)
{
    const auto& names = Names();
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (!names[i].empty() && names[i] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer)
{
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

bool LayerMask::SetLayerName(int32_t layer, std::string name)
{
    if (layer < kFirstGameLayer || layer >= kLayerCount)
        return false;
    Names()[layer] = std::move(name);
    return true;
}

} // namespace Engine
