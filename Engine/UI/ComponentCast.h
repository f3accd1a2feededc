#pragma once
// Casts of components on the UI's per-frame paths without dynamic_cast: the answer for each
// dynamic type is worked out once (by dynamic_cast) and kept as the offset to the wanted base,
// which is fixed for a given most-derived type. Called on the main thread only.

#include "Engine/Core/Component.h"

#include <cstddef>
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
} // namespace ComponentCastDetail

/// `c` as a T (a component type or an interface), or none; the same answer as dynamic_cast.
template <class T>
T* ComponentCast(Component* c)
{
    if (!c)
        return nullptr;
    const std::type_info* type = &typeid(*c);
    auto& known = ComponentCastDetail::Known<T>();
    for (const auto& [t, offset] : known)
        if (t == type)
            return offset == ComponentCastDetail::kNotA ? nullptr
                                                        : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    T* cast = dynamic_cast<T*>(c);
    known.emplace_back(type,
                       cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : ComponentCastDetail::kNotA);
    return cast;
}

template <class T>
const T* ComponentCast(const Component* c)
{
    return ComponentCast<T>(const_cast<Component*>(c));
}

} // namespace Engine
