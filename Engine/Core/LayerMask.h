#pragma once
// Layer names: 32 layers, the first few named by the engine, the rest by the game.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    /// The layer's number, or -1 when no layer has this name.
    static int32_t NameToLayer(std::string_view name);
    /// The layer's name, "" when it has none or is out of range.
    static std::string LayerToName(int32_t layer);
    /// Names a game layer (8..31); the engine's own names stay fixed.
    static bool SetLayerName(int32_t layer, std::string name);
};

} // namespace Engine
