#pragma once
// How each field type maps to JSON. Every codec reads (logging through the context and leaving
// the value untouched on error), writes, and, when the type can hold object references, visits
// them so copies and saves can remap them.
//
//   bool, int32_t, float, std::string         JSON boolean, integer, number, string
//   enums                                      their number; a registered value name is accepted
//   Vector2/3/4, Quaternion (x, y, z, w)       array of 2/3/4/4 numbers
//   Color                                      [r, g, b, a] (a may be left out when reading)
//   Rect                                       [x, y, width, height]
//   std::optional<T>                           null or a T
//   std::vector<T>, std::array<T, N>           array; a bad element is reported and left out
//   records (structs with DescribeFields)      object keyed by field name
//   Ref<T>                                     null, {"ref": localId} or {"asset": "resource/path"}
//   JsonObjectText                             a JSON object (a string holding one is accepted)

#include "Engine/Core/Color32.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/JsonView.h"
#include "Engine/Reflection/ReadContext.h"
#include "Engine/Reflection/WriteContext.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

/// Returns the object a reference should point to after a copy or remap (may be the same).
using RefVisitor = std::function<Object*(Object*)>;

template <class T>
struct FieldCodec; // specialised below; a type without one cannot be a field

template <class T>
concept SerializableField = requires(const Json& j, T& v, const T& cv, ReadContext& rc, WriteContext& wc)
{
    {
        FieldCodec<T>::Read(j, v, rc)
        } -> std::same_as<bool>;
    {
        FieldCodec<T>::Write(cv, wc)
        } -> std::same_as<Json>;
    {
        FieldCodec<T>::kHasRefs
        } -> std::convertible_to<bool>;
};

/// Visits the references in `value` (nothing for types that cannot hold any).
template <class T>
void VisitFieldRefs(T& value, const RefVisitor& visit)
{
    if constexpr (FieldCodec<T>::kHasRefs)
        FieldCodec<T>::VisitRefs(value, visit);
    else {
        (void)value;
        (void)visit;
    }
}

/// The two kinds of value a codec reads: a view into a file being loaded, or an Engine::Json
/// (embedded settings, values made in code). The common codecs read both with one template.
template <class J>
concept JsonValue = std::same_as<J, Json> || std::same_as<J, JsonView>;

/// Reads `j` into `v` through T's codec. A codec that reads only Engine::Json (one registered
/// elsewhere the older way) gets a copy of just this value.
template <class T>
bool ReadFieldValue(const JsonView& j, T& v, ReadContext& ctx)
{
    if constexpr (requires { FieldCodec<T>::Read(j, v, ctx); })
        return FieldCodec<T>::Read(j, v, ctx);
    else
        return FieldCodec<T>::Read(j.ToJson(), v, ctx);
}
template <class T>
bool ReadFieldValue(const Json& j, T& v, ReadContext& ctx)
{
    return FieldCodec<T>::Read(j, v, ctx);
}

namespace Detail {
template <JsonValue J>
bool ExpectType(const J& j, bool ok, const char* expected, ReadContext& ctx)
{
    if (!ok)
        ctx.Error(fmt::format("expected {}, got {}", expected, JsonTypeName(j)));
    return ok;
}
bool ReadInteger(const Json& j, int64_t lo, int64_t hi, int64_t& out, ReadContext& ctx);
bool ReadInteger(const JsonView& j, int64_t lo, int64_t hi, int64_t& out, ReadContext& ctx);
bool ReadFloat(const Json& j, float& out, ReadContext& ctx);
bool ReadFloat(const JsonView& j, float& out, ReadContext& ctx);
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what, ReadContext& ctx);
bool ReadFloats(const JsonView& j, float* out, size_t minCount, size_t maxCount, const char* what, ReadContext& ctx);
Json WriteFloats(const float* values, size_t count);
/// Looks up a registered enum value name; logs and returns false when there is none.
bool ReadEnumNameText(std::string_view name, const std::type_info& type, int64_t& out, ReadContext& ctx);
inline bool ReadEnumName(const Json& j, const std::type_info& type, int64_t& out, ReadContext& ctx)
{
    return ReadEnumNameText(j.get_ref<const std::string&>(), type, out, ctx);
}
inline bool ReadEnumName(const JsonView& j, const std::type_info& type, int64_t& out, ReadContext& ctx)
{
    return ReadEnumNameText(j.string(), type, out, ctx);
}
} // namespace Detail

template <>
struct FieldCodec<bool> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, bool& v, ReadContext& ctx)
    {
        if (!Detail::ExpectType(j, j.is_boolean(), "boolean", ctx))
            return false;
        v = j.template get<bool>();
        return true;
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<int32_t> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, int32_t& v, ReadContext& ctx)
    {
        int64_t wide = 0;
        if (!Detail::ReadInteger(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), wide,
                                 ctx))
            return false;
        v = static_cast<int32_t>(wide);
        return true;
    }
    static Json Write(const int32_t& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<float> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, float& v, ReadContext& ctx)
    {
        return Detail::ReadFloat(j, v, ctx);
    }
    static Json Write(const float& v, WriteContext&) { return FloatToJson(v); }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, std::string& v, ReadContext& ctx)
    {
        if (!Detail::ExpectType(j, j.is_string(), "string", ctx))
            return false;
        v = j.template get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static constexpr bool kHasRefs = false;
    using Underlying = std::underlying_type_t<E>;
    template <JsonValue J>
    static bool Read(const J& j, E& v, ReadContext& ctx)
    {
        int64_t wide = 0;
        if (j.is_string()) {
            if (!Detail::ReadEnumName(j, typeid(E), wide, ctx))
                return false;
        } else if (!Detail::ReadInteger(j, static_cast<int64_t>(std::numeric_limits<Underlying>::min()),
                                        static_cast<int64_t>(std::numeric_limits<Underlying>::max()), wide, ctx)) {
            return false;
        }
        v = static_cast<E>(static_cast<Underlying>(wide));
        return true;
    }
    static Json Write(const E& v, WriteContext&) { return static_cast<int64_t>(static_cast<Underlying>(v)); }
};

template <>
struct FieldCodec<Vector2> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Vector2& v, ReadContext& ctx)
    {
        float f[2];
        if (!Detail::ReadFloats(j, f, 2, 2, "array of 2 numbers", ctx))
            return false;
        v = {f[0], f[1]};
        return true;
    }
    static Json Write(const Vector2& v, WriteContext&) { return Detail::WriteFloats(&v.x, 2); }
};

template <>
struct FieldCodec<Vector3> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Vector3& v, ReadContext& ctx)
    {
        float f[3];
        if (!Detail::ReadFloats(j, f, 3, 3, "array of 3 numbers", ctx))
            return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static Json Write(const Vector3& v, WriteContext&)
    {
        const float f[3] = {v.x, v.y, v.z};
        return Detail::WriteFloats(f, 3);
    }
};

template <>
struct FieldCodec<Vector4> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Vector4& v, ReadContext& ctx)
    {
        float f[4];
        if (!Detail::ReadFloats(j, f, 4, 4, "array of 4 numbers", ctx))
            return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json Write(const Vector4& v, WriteContext&)
    {
        const float f[4] = {v.x, v.y, v.z, v.w};
        return Detail::WriteFloats(f, 4);
    }
};

template <>
struct FieldCodec<Quaternion> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Quaternion& v, ReadContext& ctx)
    {
        float f[4];
        if (!Detail::ReadFloats(j, f, 4, 4, "array of 4 numbers (x, y, z, w)", ctx))
            return false;
        v = Quaternion(f[3], f[0], f[1], f[2]);
        return true;
    }
    static Json Write(const Quaternion& v, WriteContext&)
    {
        const float f[4] = {v.x, v.y, v.z, v.w};
        return Detail::WriteFloats(f, 4);
    }
};

template <>
struct FieldCodec<Color32> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Color32& v, ReadContext& ctx)
    {
        float f[4] = {0, 0, 0, 255};
        if (!Detail::ReadFloats(j, f, 3, 4, "array of 3 or 4 bytes (r, g, b, a)", ctx))
            return false;
        uint8_t bytes[4];
        for (int i = 0; i < 4; ++i) {
            if (!(f[i] >= 0 && f[i] <= 255) || std::floor(f[i]) != f[i]) {
                ctx.Error("array of 3 or 4 bytes (r, g, b, a) expected, each a whole number 0 to 255");
                return false;
            }
            bytes[i] = static_cast<uint8_t>(f[i]);
        }
        v = {bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    static Json Write(const Color32& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<Color> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Color& v, ReadContext& ctx)
    {
        float f[4] = {0, 0, 0, 1};
        if (!Detail::ReadFloats(j, f, 3, 4, "array of 3 or 4 numbers (r, g, b, a)", ctx))
            return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json Write(const Color& v, WriteContext&)
    {
        const float f[4] = {v.r, v.g, v.b, v.a};
        return Detail::WriteFloats(f, 4);
    }
};

template <>
struct FieldCodec<Rect> {
    static constexpr bool kHasRefs = false;
    template <JsonValue J>
    static bool Read(const J& j, Rect& v, ReadContext& ctx)
    {
        float f[4];
        if (!Detail::ReadFloats(j, f, 4, 4, "array of 4 numbers (x, y, width, height)", ctx))
            return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json Write(const Rect& v, WriteContext&)
    {
        const float f[4] = {v.x, v.y, v.width, v.height};
        return Detail::WriteFloats(f, 4);
    }
};

template <SerializableField T>
struct FieldCodec<std::optional<T>> {
    static constexpr bool kHasRefs = FieldCodec<T>::kHasRefs;
    template <JsonValue J>
    static bool Read(const J& j, std::optional<T>& v, ReadContext& ctx)
    {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        T value{};
        if (!ReadFieldValue(j, value, ctx))
            return false;
        v = std::move(value);
        return true;
    }
    static Json Write(const std::optional<T>& v, WriteContext& ctx)
    {
        return v ? FieldCodec<T>::Write(*v, ctx) : Json(nullptr);
    }
    static void VisitRefs(std::optional<T>& v, const RefVisitor& visit)
    {
        if (v)
            VisitFieldRefs(*v, visit);
    }
};

template <SerializableField T>
struct FieldCodec<std::vector<T>> {
    static constexpr bool kHasRefs = FieldCodec<T>::kHasRefs;
    template <JsonValue J>
    static bool Read(const J& j, std::vector<T>& v, ReadContext& ctx)
    {
        if (!Detail::ExpectType(j, j.is_array(), "array", ctx))
            return false;
        std::vector<T> out;
        out.reserve(j.size());
        size_t i = 0;
        for (const auto& value : j) {
            ReadContext::Scope scope(ctx, i++);
            T element{};
            if (ReadFieldValue(value, element, ctx))
                out.push_back(std::move(element));
        }
        v = std::move(out);
        return true;
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx)
    {
        Json out = Json::array();
        for (const auto& element : v)
            out.push_back(FieldCodec<T>::Write(element, ctx));
        return out;
    }
    static void VisitRefs(std::vector<T>& v, const RefVisitor& visit)
    {
        for (auto& element : v)
            VisitFieldRefs(element, visit);
    }
};

template <SerializableField T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static constexpr bool kHasRefs = FieldCodec<T>::kHasRefs;
    template <JsonValue J>
    static bool Read(const J& j, std::array<T, N>& v, ReadContext& ctx)
    {
        if (!j.is_array() || j.size() != N) {
            ctx.Error(fmt::format("expected array of {} elements, got {}", N,
                                  j.is_array() ? fmt::format("{} elements", j.size()) : JsonTypeName(j)));
            return false;
        }
        size_t i = 0;
        for (const auto& value : j) {
            ReadContext::Scope scope(ctx, i);
            ReadFieldValue(value, v[i], ctx);
            ++i;
        }
        return true;
    }
    static Json Write(const std::array<T, N>& v, WriteContext& ctx)
    {
        Json out = Json::array();
        for (const auto& element : v)
            out.push_back(FieldCodec<T>::Write(element, ctx));
        return out;
    }
    static void VisitRefs(std::array<T, N>& v, const RefVisitor& visit)
    {
        for (auto& element : v)
            VisitFieldRefs(element, visit);
    }
};

/// Settings kept as the text of one JSON object, for data that another reader applies later
/// (the embedded settings of framework objects). Empty text means no settings.
struct JsonObjectText {
    std::string text;
    friend bool operator==(const JsonObjectText&, const JsonObjectText&) = default;
};

template <>
struct FieldCodec<JsonObjectText> {
    static constexpr bool kHasRefs = false;
    /// Files write the object itself; a string with an object's text (or empty) is accepted too.
    static bool Read(const Json& j, JsonObjectText& v, ReadContext& ctx);
    static bool Read(const JsonView& j, JsonObjectText& v, ReadContext& ctx) { return Read(j.ToJson(), v, ctx); }
    static Json Write(const JsonObjectText& v, WriteContext& ctx);
};

template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool kHasRefs = true;
    template <JsonValue J>
    static bool Read(const J& j, Ref<T>& v, ReadContext& ctx)
    {
        Object* target = nullptr;
        const auto accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        if (!ctx.ReadReference(j, target, accepts, typeid(T)))
            return false;
        v = Ref<T>(target ? dynamic_cast<T*>(target) : nullptr);
        return true;
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return ctx.WriteReference(AsObject(v.get())); }
    static void VisitRefs(Ref<T>& v, const RefVisitor& visit)
    {
        Object* before = AsObject(v.get());
        if (!before)
            return;
        Object* after = visit(before);
        if (after != before)
            v = Ref<T>(after ? dynamic_cast<T*>(after) : nullptr);
    }
    static Object* AsObject(T* p)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return p;
        else
            return dynamic_cast<Object*>(p);
    }
};

} // namespace Engine
