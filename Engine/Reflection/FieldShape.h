#pragma once
// What a field holds, as data: the same mapping FieldCodec implements, described so that tools
// can check files and write schemas without reading them into objects. Every field of the
// registry carries its shape (FieldInfo::shape); a type without a description reads as Unknown.

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

struct FieldInfo;
struct JsonObjectText;

struct FieldShape {
    enum class Kind {
        Unknown, ///< no description: anything is accepted
        Boolean,
        Integer,
        Number,
        String,
        Enum, ///< `type` is the enumeration; its number, or a registered name
        Numbers, ///< an array of `minItems`..`maxItems` numbers (vectors, colours, rectangles)
        Optional, ///< null or an `element`
        List, ///< an array of `element`; `minItems` == `maxItems` > 0 for fixed arrays
        Record, ///< an object keyed by `recordFields()`; `type` is the record
        Reference, ///< null, {"ref": id} or {"asset": path}; `type` is the class referred to
        BoundEvent, ///< a list of bound calls
        JsonObject, ///< settings kept as one JSON object (or a string holding one)
    };
    Kind kind = Kind::Unknown;
    const std::type_info* type = nullptr;
    size_t minItems = 0;
    size_t maxItems = 0;
    const FieldShape* (*element)() = nullptr;
    const std::vector<FieldInfo>& (*recordFields)() = nullptr;
};

/// Describes T; specialised next to each FieldCodec.
template <class T>
struct FieldShapeOf {
    static FieldShape Make() { return {}; }
};

/// The shape of T, made once.
template <class T>
const FieldShape* ShapeOf()
{
    static const FieldShape shape = FieldShapeOf<T>::Make();
    return &shape;
}

namespace Detail {
inline FieldShape SimpleShape(FieldShape::Kind kind, const std::type_info* type = nullptr)
{
    FieldShape s;
    s.kind = kind;
    s.type = type;
    return s;
}
inline FieldShape NumbersShape(size_t minItems, size_t maxItems)
{
    FieldShape s;
    s.kind = FieldShape::Kind::Numbers;
    s.minItems = minItems;
    s.maxItems = maxItems;
    return s;
}
} // namespace Detail

template <>
struct FieldShapeOf<bool> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::Boolean); }
};
template <>
struct FieldShapeOf<int32_t> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::Integer); }
};
template <>
struct FieldShapeOf<float> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::Number); }
};
template <>
struct FieldShapeOf<std::string> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::String); }
};
template <class E>
requires std::is_enum_v<E>
struct FieldShapeOf<E> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::Enum, &typeid(E)); }
};
template <>
struct FieldShapeOf<Vector2> {
    static FieldShape Make() { return Detail::NumbersShape(2, 2); }
};
template <>
struct FieldShapeOf<Vector3> {
    static FieldShape Make() { return Detail::NumbersShape(3, 3); }
};
template <>
struct FieldShapeOf<Vector4> {
    static FieldShape Make() { return Detail::NumbersShape(4, 4); }
};
template <>
struct FieldShapeOf<Quaternion> {
    static FieldShape Make() { return Detail::NumbersShape(4, 4); }
};
template <>
struct FieldShapeOf<Color> {
    static FieldShape Make() { return Detail::NumbersShape(3, 4); }
};
template <>
struct FieldShapeOf<Rect> {
    static FieldShape Make() { return Detail::NumbersShape(4, 4); }
};
template <class T>
struct FieldShapeOf<std::optional<T>> {
    static FieldShape Make()
    {
        FieldShape s = Detail::SimpleShape(FieldShape::Kind::Optional);
        s.element = &ShapeOf<T>;
        return s;
    }
};
template <class T>
struct FieldShapeOf<std::vector<T>> {
    static FieldShape Make()
    {
        FieldShape s = Detail::SimpleShape(FieldShape::Kind::List);
        s.element = &ShapeOf<T>;
        return s;
    }
};
template <class T, size_t N>
struct FieldShapeOf<std::array<T, N>> {
    static FieldShape Make()
    {
        FieldShape s = Detail::SimpleShape(FieldShape::Kind::List);
        s.element = &ShapeOf<T>;
        s.minItems = N;
        s.maxItems = N;
        return s;
    }
};
template <class T>
struct FieldShapeOf<Ref<T>> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::Reference, &typeid(T)); }
};
template <>
struct FieldShapeOf<JsonObjectText> {
    static FieldShape Make() { return Detail::SimpleShape(FieldShape::Kind::JsonObject); }
};

} // namespace Engine
