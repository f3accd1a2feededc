/*
 * Maps layer numbers to names and back through one table, where an empty string marks a layer
 * without a name. The lookups and SetLayerName all reach the table through Names(), which starts
 * it from BuiltInLayers.
 */
#include "Engine/Core/LayerMask.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"

#include <fmt/format.h>

#include <array>

namespace Engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInLayers()
{
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

bool IsBuiltIn(int32_t layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

LayerNames& Names()
{
    static ProcessState<LayerNames> names(&BuiltInLayers);
    return *names;
}

} // namespace

int32_t LayerMask::NameToLayer(std::string_view name)
{
    // Without this check an empty name would match the first unnamed layer, which is 3 in the
    // starting table.
    if (name.empty())
        return -1;
    const LayerNames& names = Names();
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Names()[static_cast<size_t>(layer)];
}

// Unknown names add no bit and raise no error. "Default" and "UI" are layers 0 and 5, giving 1 |
// 32 = 33. The bits are gathered unsigned, and layer 31 makes the returned value negative.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int32_t layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int32_t>(mask);
}

bool LayerMask::SetLayerName(int32_t layer, std::string name)
{
    if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
        Log::Error(fmt::format("Layer {} cannot be named '{}': only user layers can be named", layer, name));
        return false;
    }
    // Keeps names unique so that NameToLayer has one answer. Giving a layer the name it already
    // has passes, and an empty name also passes, which clears the layer's name.
    if (const int32_t existing = NameToLayer(name); existing >= 0 && existing != layer) {
        Log::Error(fmt::format("Layer {} cannot be named '{}': layer {} has that name", layer, name, existing));
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

} // namespace Engine
