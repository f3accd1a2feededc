#pragma once
// Reading, writing and copying the registered fields of one object. Scenes, prefabs,
// configuration assets and the embedded settings of framework objects all go through here, so
// a designer writes one format everywhere: {"<field name>": value, ...}.

#include "Engine/Reflection/FieldCodec.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/ReadContext.h"
#include "Engine/Reflection/WriteContext.h"

namespace Engine {

class Object;
class TypeInfo;

class ObjectFields {
public:
    /// Applies each key of the JSON object `fields` to the field of that name. Unknown keys and
    /// bad values are logged at their path and skipped; the others are applied.
    static void Read(Object& object, const TypeInfo& type, const Json& fields, ReadContext& ctx);
    static void Read(Object& object, const TypeInfo& type, const JsonView& fields, ReadContext& ctx);
    /// The fields in table order; with `changedOnly`, those that differ from a fresh instance.
    static Json Write(const Object& object, const TypeInfo& type, WriteContext& ctx, bool changedOnly = true);
    /// Copies every field of `from` to `to` (both of class `type`); references are not remapped.
    static void Copy(const Object& from, Object& to, const TypeInfo& type);
    /// Passes every reference held in the object's fields through `visit`.
    static void VisitRefs(Object& object, const TypeInfo& type, const RefVisitor& visit);
};

} // namespace Engine
