/*
 * Moves one object's registered fields to and from JSON, across to another object, or past a
 * reference visitor. Reading is driven by the keys in the input, each looked up in the TypeInfo;
 * writing, copying and visiting are driven by the field table and leave read-only fields out. The
 * work on a value is done by the field's own callbacks, which receive the object as a void pointer
 * made from an Object pointer, so `type` has to describe the object passed with it.
 */
#include "Engine/Reflection/ObjectFields.h"

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeInfo.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Engine {

namespace {

template <class J>
void ReadObjectFieldsOf(Object& object, const TypeInfo& type, const J& fields, ReadContext& ctx)
{
    if (!fields.is_object()) {
        ctx.Error(fmt::format("expected object of fields, got {}", JsonTypeName(fields)));
        return;
    }
    if constexpr (std::is_same_v<J, JsonView>) {
        // A view lists a repeated key as often as the file does, so {"a":1,"b":2,"a":3} would
        // apply `a` twice. Converting first leaves a=3, then b=2. The second call runs with Json,
        // where this block is compiled out, so it recurses once at most.
        if (fields.HasRepeatedKeys()) {
            ReadObjectFieldsOf(object, type, fields.ToJson(), ctx);
            return;
        }
    }
    for (const auto& [key, value] : fields.items()) {
        ReadContext::Scope scope(ctx, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            ctx.Error(fmt::format("unknown field '{}' of {}", key, type.fullName()));
            continue;
        }
        if constexpr (std::is_same_v<J, JsonView>) {
            if (field->readView) {
                field->readView(static_cast<void*>(&object), value, ctx);
                continue;
            }
            // Without a direct view reader, just this value is converted, not the whole object.
            field->read(static_cast<void*>(&object), value.ToJson(), ctx);
        } else {
            field->read(static_cast<void*>(&object), value, ctx);
        }
    }
}

} // namespace

void ObjectFields::Read(Object& object, const TypeInfo& type, const Json& fields, ReadContext& ctx)
{
    ReadObjectFieldsOf(object, type, fields, ctx);
}

void ObjectFields::Read(Object& object, const TypeInfo& type, const JsonView& fields, ReadContext& ctx)
{
    ReadObjectFieldsOf(object, type, fields, ctx);
}

Json ObjectFields::Write(const Object& object, const TypeInfo& type, WriteContext& ctx, bool changedOnly)
{
    Json out = Json::object();
    const auto& fields = type.fields();
    const std::vector<std::optional<Json>>* defaults = changedOnly ? &type.DefaultValues(ctx.registry()) : nullptr;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo* field = fields[i];
        if (field->readOnly)
            continue;
        Json value = field->write(static_cast<const void*>(&object), ctx);
        // The defaults run parallel to fields(), so index i means the same field in both. An empty
        // entry has nothing to compare with, and the field is then written.
        if (defaults && (*defaults)[i] && *(*defaults)[i] == value)
            continue;
        out[field->name] = std::move(value);
    }
    return out;
}

void ObjectFields::Copy(const Object& from, Object& to, const TypeInfo& type)
{
    for (const FieldInfo* field : type.fields())
        if (!field->readOnly)
            field->copy(static_cast<const void*>(&from), static_cast<void*>(&to));
}

void ObjectFields::VisitRefs(Object& object, const TypeInfo& type, const RefVisitor& visit)
{
    for (const FieldInfo* field : type.fields())
        if (field->visitRefs && !field->readOnly)
            field->visitRefs(static_cast<void*>(&object), visit);
}

} // namespace Engine
