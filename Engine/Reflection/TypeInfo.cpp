/*
 * Holds the field table of one class and answers lookups by name along the chain of bases. The
 * constructor starts from a copy of the base's field list and execution order, AppendField then
 * adds or replaces entries, and DefaultValues computes its JSON on first use and keeps it until
 * the table changes. A field's index in the full list is the common key that ties the name
 * lookups, the list and the defaults together.
 */
#include "Engine/Reflection/TypeInfo.h"

#include "Engine/Core/Object.h"
#include "Engine/Reflection/WriteContext.h"

namespace Engine {

TypeInfo::TypeInfo(std::string fullName, std::type_index cppType, const TypeInfo* base)
    : m_fullName(std::move(fullName)), m_cppType(cppType), m_base(base)
{
    const size_t dot = m_fullName.rfind('.');
    m_shortName = dot == std::string::npos ? m_fullName : m_fullName.substr(dot + 1);
    if (m_base)
        m_executionOrder = m_base->m_executionOrder;
    if (m_base) {
        // Copies pointers, not fields: the entries still refer to the FieldInfo objects held by
        // the base types.
        m_allFields = m_base->m_allFields;
        m_baseFieldCount = m_allFields.size();
    }
}

bool TypeInfo::IsA(const TypeInfo* other) const
{
    // Starts at this type itself, so a type is its own kind; a null `other` matches nothing and
    // gives false.
    for (const TypeInfo* t = this; t; t = t->m_base)
        if (t == other)
            return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const
{
    if (!m_factory)
        return nullptr;
    std::unique_ptr<Object> object = m_factory();
    object->SetTypeInfo(this);
    return object;
}

bool TypeInfo::AppendField(FieldInfo field)
{
    if (m_ownByName.contains(field.name))
        return false;
    // A derived class may restate a base field (for a different default); it takes the base's place.
    const int32_t inherited = FieldIndex(field.name);
    // push_back may move the whole vector, which would leave the pointers in m_allFields stale.
    // When the storage has moved, each earlier own field is pointed to again through its slot; the
    // new one has no slot yet, so the loop stops before it.
    const FieldInfo* before = m_fields.data();
    m_fields.push_back(std::move(field));
    if (m_fields.data() != before)
        for (size_t i = 0; i + 1 < m_fields.size(); ++i)
            m_allFields[m_ownSlots[i]] = &m_fields[i];
    const FieldInfo& added = m_fields.back();
    size_t slot = m_allFields.size();
    // With base fields [a, b], restating b and then adding c gives the list [a, own b, c] and
    // m_ownSlots {1, 2}.
    if (inherited >= 0) {
        slot = static_cast<size_t>(inherited);
        m_allFields[slot] = &added;
    } else {
        m_allFields.push_back(&added);
    }
    m_ownSlots.push_back(slot);
    m_ownByName.emplace(added.name, m_fields.size() - 1);
    // The cached defaults have one entry per field and would no longer match. This also ends the
    // life of any reference DefaultValues returned earlier.
    m_defaults.reset();
    return true;
}

int32_t TypeInfo::FieldIndex(std::string_view name) const
{
    // Own names come first; a restated field yields the base's slot, because that is where it was
    // placed.
    if (auto it = m_ownByName.find(name); it != m_ownByName.end())
        return static_cast<int32_t>(m_ownSlots[it->second]);
    if (!m_base)
        return -1;
    // Base fields keep their places in a derived list, so the base's index is this list's too,
    // as long as the base has not grown since this type copied its list.
    if (m_base->m_allFields.size() == m_baseFieldCount)
        return m_base->FieldIndex(name);
    for (size_t i = 0; i < m_allFields.size(); ++i)
        if (m_allFields[i]->name == name)
            return static_cast<int32_t>(i);
    return -1;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const
{
    const int32_t i = FieldIndex(name);
    return i < 0 ? nullptr : m_allFields[static_cast<size_t>(i)];
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const
{
    for (const TypeInfo* t = this; t; t = t->m_base)
        for (const MethodInfo& m : t->m_methods)
            if (m.name == name)
                return &m;
    return nullptr;
}

const std::vector<std::optional<Json>>& TypeInfo::DefaultValues(const TypeRegistry& registry) const
{
    if (m_defaults)
        return *m_defaults;
    std::vector<std::optional<Json>> defaults(m_allFields.size());
    // Null for a type without a factory; fields with no explicit default then keep an empty entry,
    // which makes ObjectFields::Write always include them.
    std::unique_ptr<Object> fresh = Create();
    WriteContext ctx("", registry);
    for (size_t i = 0; i < m_allFields.size(); ++i) {
        const FieldInfo* f = m_allFields[i];
        if (f->explicitDefault)
            defaults[i] = f->explicitDefault;
        else if (fresh)
            defaults[i] = f->write(fresh.get(), ctx);
    }
    m_defaults = std::move(defaults);
    return *m_defaults;
}

} // namespace Engine
