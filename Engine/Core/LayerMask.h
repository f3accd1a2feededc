#pragma once
// Layers: 32 numbered slots with names. The built-in names are fixed; the other slots are the
// game's own and can be named at start-up (or by a settings file).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    static constexpr int32_t kLayerCount = 32;

    /// One bit per layer.
    int32_t value = 0;

    /// The layer's number, or -1 when no layer has this name (names are case-sensitive).
    static int32_t NameToLayer(std::string_view name);
    /// The layer's name, or "" when the number is out of range or the slot has no name.
    static std::string LayerToName(int32_t layer);
    /// The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    /// Names a user layer (every slot except the built-in 0, 1, 2, 4 and 5); an empty name clears
    /// it. Refused (logged, false) for built-in slots, out-of-range numbers and names in use.
    static bool SetLayerName(int32_t layer, std::string name);

    bool Contains(int32_t layer) const
    {
        return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(value) >> layer) & 1u;
    }
};

} // namespace Engine
