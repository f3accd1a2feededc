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
    RebuildFieldList();
}

bool TypeInfo::IsA(const TypeInfo* other) const
{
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

void TypeInfo::RebuildFieldList()
{
    m_allFields.clear();
    if (m_base)
        m_allFields = m_base->m_allFields;
    for (const FieldInfo& f : m_fields) {
        // A derived class may restate a base field (for a different default); it replaces it.
        bool replaced = false;
        for (auto& existing : m_allFields)
            if (existing->name == f.name) {
                existing = &f;
                replaced = true;
            }
        if (!replaced)
            m_allFields.push_back(&f);
    }
    m_defaults.reset();
}

int32_t TypeInfo::FieldIndex(std::string_view name) const
{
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
