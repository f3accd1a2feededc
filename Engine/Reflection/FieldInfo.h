#pragma once
// One serialised field of a class or record: its JSON name, its type, and type-erased access to
// the owner's value (member pointer or getter/setter pair). Owners are passed as void*: for
// classes an Object* of the registered class, for records a pointer to the record.

#include "Engine/Reflection/FieldCodec.h"
#include "Engine/Reflection/FieldShape.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct FieldInfo {
    std::string name;
    /// Reads `value` into the owner's field; false (after logging) when the value was skipped.
    std::function<bool(void* owner, const Json& value, ReadContext& ctx)> read;
    /// The same for a value of a file being loaded; when empty, `read` gets a copy as Engine::Json.
    std::function<bool(void* owner, const JsonView& value, ReadContext& ctx)> readView;
    std::function<Json(const void* owner, WriteContext& ctx)> write;
    /// Copies the field from one owner to another of the same class (references not remapped).
    std::function<void(const void* from, void* to)> copy;
    /// Remaps the references held in the field; empty when the type holds none.
    std::function<void(void* owner, const RefVisitor& visit)> visitRefs;
    /// The JSON of a fresh value, when the table states one (otherwise a fresh instance tells).
    std::optional<Json> explicitDefault;
    /// Accepted when reading but never written (an alternative spelling of another field).
    bool readOnly = false;
    /// What the field holds, for tools that check files or write schemas.
    const FieldShape* shape = nullptr;
};

namespace Detail {

/// How a class field reaches its owner; `Owner` is the class that declares the member.
template <class Owner>
Owner& OwnerRef(void* p)
{
    if constexpr (std::is_base_of_v<Object, Owner>)
        return *static_cast<Owner*>(static_cast<Object*>(p));
    else
        return *static_cast<Owner*>(p);
}
template <class Owner>
const Owner& OwnerRef(const void* p)
{
    if constexpr (std::is_base_of_v<Object, Owner>)
        return *static_cast<const Owner*>(static_cast<const Object*>(p));
    else
        return *static_cast<const Owner*>(p);
}

template <class Owner, class M>
FieldInfo MakeMemberField(std::string name, M Owner::*member)
{
    static_assert(SerializableField<M>, "this member's type has no JSON mapping (see FieldCodec.h)");
    FieldInfo f;
    f.name = std::move(name);
    f.shape = ShapeOf<M>();
    f.read = [member](void* owner, const Json& j, ReadContext& ctx) {
        return FieldCodec<M>::Read(j, OwnerRef<Owner>(owner).*member, ctx);
    };
    f.readView = [member](void* owner, const JsonView& j, ReadContext& ctx) {
        return ReadFieldValue(j, OwnerRef<Owner>(owner).*member, ctx);
    };
    f.write = [member](const void* owner, WriteContext& ctx) {
        return FieldCodec<M>::Write(OwnerRef<Owner>(owner).*member, ctx);
    };
    f.copy = [member](const void* from, void* to) { OwnerRef<Owner>(to).*member = OwnerRef<Owner>(from).*member; };
    if constexpr (FieldCodec<M>::kHasRefs)
        f.visitRefs = [member](void* owner, const RefVisitor& visit) {
            VisitFieldRefs(OwnerRef<Owner>(owner).*member, visit);
        };
    return f;
}

template <class Owner, class V, class Getter, class Setter>
FieldInfo MakeAccessorField(std::string name, Getter getter, Setter setter)
{
    static_assert(SerializableField<V>, "this property's type has no JSON mapping (see FieldCodec.h)");
    FieldInfo f;
    f.name = std::move(name);
    f.shape = ShapeOf<V>();
    f.read = [getter, setter](void* owner, const Json& j, ReadContext& ctx) {
        Owner& o = OwnerRef<Owner>(owner);
        V value = (o.*getter)();
        if (!FieldCodec<V>::Read(j, value, ctx))
            return false;
        (o.*setter)(std::move(value));
        return true;
    };
    f.readView = [getter, setter](void* owner, const JsonView& j, ReadContext& ctx) {
        Owner& o = OwnerRef<Owner>(owner);
        V value = (o.*getter)();
        if (!ReadFieldValue(j, value, ctx))
            return false;
        (o.*setter)(std::move(value));
        return true;
    };
    f.write = [getter](const void* owner, WriteContext& ctx) {
        return FieldCodec<V>::Write((OwnerRef<Owner>(owner).*getter)(), ctx);
    };
    f.copy = [getter, setter](const void* from, void* to) {
        (OwnerRef<Owner>(to).*setter)((OwnerRef<Owner>(from).*getter)());
    };
    if constexpr (FieldCodec<V>::kHasRefs)
        f.visitRefs = [getter, setter](void* owner, const RefVisitor& visit) {
            Owner& o = OwnerRef<Owner>(owner);
            V value = (o.*getter)();
            VisitFieldRefs(value, visit);
            (o.*setter)(std::move(value));
        };
    return f;
}

template <class G>
struct GetterTraits;
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class C, class R>
struct GetterTraits<R (C::*)() const noexcept> : GetterTraits<R (C::*)() const> {};
template <class S>
struct SetterTraits;
template <class C, class R, class A>
struct SetterTraits<R (C::*)(A) noexcept> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct SetterTraits<R (C::*)(A)> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};

} // namespace Detail

/// The field table of a plain struct (a nested record). A record type declares
///   static void DescribeFields(Engine::RecordFields<MyRecord>& fields)
/// and lists its fields there, in the order they are written.
template <class R>
class RecordFields {
public:
    template <class C, class M>
    RecordFields& Field(std::string name, M C::*member)
    {
        static_assert(std::is_base_of_v<C, R>, "member pointer of another type");
        m_fields.push_back(Detail::MakeMemberField<C, M>(std::move(name), member));
        return *this;
    }
    const std::vector<FieldInfo>& fields() const { return m_fields; }

private:
    std::vector<FieldInfo> m_fields;
};

template <class R>
concept RecordType = std::is_class_v<R> && requires(RecordFields<R>& f)
{
    R::DescribeFields(f);
};

/// The table of record type R, built once on first use.
template <RecordType R>
const std::vector<FieldInfo>& RecordFieldTable()
{
    static const RecordFields<R> table = [] {
        RecordFields<R> f;
        R::DescribeFields(f);
        return f;
    }();
    return table.fields();
}

namespace Detail {
/// Reads a JSON object into a record through its table; unknown keys are reported.
bool ReadRecord(const Json& j, void* record, const std::vector<FieldInfo>& fields, ReadContext& ctx);
bool ReadRecord(const JsonView& j, void* record, const std::vector<FieldInfo>& fields, ReadContext& ctx);
/// With `defaults`, fields whose written value equals the default record's are left out.
Json WriteRecord(const void* record, const std::vector<FieldInfo>& fields, WriteContext& ctx,
                 const void* defaults = nullptr);
} // namespace Detail

/// A record that checks itself once its fields are read (the whole record, with the reader's
/// position still on it) declares `void OnFieldsRead(Engine::ReadContext&)`.
template <class R>
concept RecordWithReadHook = requires(R& r, ReadContext& ctx)
{
    r.OnFieldsRead(ctx);
};

/// A record whose written form leaves out the fields equal to a default-constructed record
/// declares `static constexpr bool kWriteChangedFieldsOnly = true`, so that compact hand-written
/// entries save back as written.
template <class R>
concept RecordWritingChangedFieldsOnly = requires
{
    requires R::kWriteChangedFieldsOnly;
};

template <RecordType R>
struct FieldShapeOf<R> {
    static FieldShape Make()
    {
        FieldShape s;
        s.kind = FieldShape::Kind::Record;
        s.type = &typeid(R);
        s.recordFields = &RecordFieldTable<R>;
        return s;
    }
};

template <RecordType R>
struct FieldCodec<R> {
    static constexpr bool kHasRefs = true; // cannot be known at compile time; visiting is cheap
    template <JsonValue J>
    static bool Read(const J& j, R& v, ReadContext& ctx)
    {
        if (!Detail::ReadRecord(j, &v, RecordFieldTable<R>(), ctx))
            return false;
        if constexpr (RecordWithReadHook<R>)
            v.OnFieldsRead(ctx);
        return true;
    }
    static Json Write(const R& v, WriteContext& ctx)
    {
        if constexpr (RecordWritingChangedFieldsOnly<R>) {
            static const R fresh{};
            return Detail::WriteRecord(&v, RecordFieldTable<R>(), ctx, &fresh);
        } else {
            return Detail::WriteRecord(&v, RecordFieldTable<R>(), ctx);
        }
    }
    static void VisitRefs(R& v, const RefVisitor& visit)
    {
        for (const FieldInfo& f : RecordFieldTable<R>())
            if (f.visitRefs)
                f.visitRefs(&v, visit);
    }
};

} // namespace Engine
