#pragma once
// Casts of components on the UI's per-frame paths without dynamic_cast: the answer for each
// dynamic type is worked out once (by dynamic_cast) and kept as the offset to the wanted base,
// which is fixed for a given most-derived type. Called on the main thread only.

#include "Engine/Core/Component.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

namespace ComponentCastDetail {
constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();

template <class T>
std::vector<std::pair<const std::type_info*, std::ptrdiff_t>>& Known()
{
    static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> known;
    return known;
}

// The recent answers by type, looked up by the type's address: a UI frame asks about a dozen
// types over and over, and a walk through every known one costs more than the cast it saves.
struct Recent {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNotA;
};
constexpr size_t kRecentSlots = 32;
template <class T>
inline std::array<Recent, kRecentSlots> g_recent{};

template <class T>
std::ptrdiff_t OffsetFor(Component* c, const std::type_info* type)
{
    auto& known = Known<T>();
    for (const auto& [t, offset] : known)
        if (t == type)
            return offset;
    T* cast = dynamic_cast<T*>(c);
    const std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : kNotA;
    known.emplace_back(type, offset);
    return offset;
}
} // namespace ComponentCastDetail

/// `c` as a T (a component type or an interface), or none; the same answer as dynamic_cast.
template <class T>
T* ComponentCast(Component* c)
{
    using namespace ComponentCastDetail;
    if (!c)
        return nullptr;
    const std::type_info* type = &typeid(*c);
    Recent& recent = g_recent<T>[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kRecentSlots];
    if (recent.type != type)
        recent = Recent{type, OffsetFor<T>(c, type)};
    return recent.offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + recent.offset);
}

template <class T>
const T* ComponentCast(const Component* c)
{
    return ComponentCast<T>(const_cast<Component*>(c));
}

} // namespace Engine
