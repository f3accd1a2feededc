/*
 * Keeps the table of reflected classes through which objects are identified, looked up and created
 * by name. AddType stores each entry once in m_types and puts the same raw pointer into the name,
 * type and ownership indexes, which the Find overloads, TypeOf and Create then read. A refused
 * registration is logged and gives null, which the builder in the header accepts by skipping its
 * later calls. Bases go in before derived classes, because an entry is built with its base's
 * pointer.
 */
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Reflection/TypeName.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Current()
{
    static ProcessState<std::unique_ptr<TypeRegistry>> current;
    // The pointer is stored before the engine types are registered, so a call to Current() from
    // inside that registration finds this registry and does not build a second one.
    if (!*current) {
        *current = std::make_unique<TypeRegistry>();
        (*current)->RegisterLibrary("Engine", &RegisterEngineTypes);
    }
    return **current;
}

TypeInfo* TypeRegistry::AddType(std::string fullName, const std::type_info& type, const TypeInfo* base)
{
    if (fullName.empty()) {
        Log::Error("A type was registered without a name; ignored");
        return nullptr;
    }
    if (m_byFullName.count(fullName)) {
        Log::Error(fmt::format("Type '{}' is registered twice; the second registration is ignored", fullName));
        return nullptr;
    }
    // One C++ type gets one entry, even when a second registration offers a different full name;
    // lookup by type has room for a single answer.
    if (auto it = m_byType.find(std::type_index(type)); it != m_byType.end()) {
        Log::Error(fmt::format("Type '{}' is already registered as '{}'; ignored", fullName, it->second->fullName()));
        return nullptr;
    }
    auto info = std::make_unique<TypeInfo>(std::move(fullName), std::type_index(type), base);
    // Taken before the move below empties info. The entries live on the heap, so the pointers in
    // the indexes survive m_types growing.
    TypeInfo* raw = info.get();
    m_types.push_back(std::move(info));
    m_byFullName[raw->fullName()] = raw;
    m_byShortName[raw->shortName()].push_back(raw);
    m_byType[raw->cppType()] = raw;
    m_owned.insert(raw);
    return raw;
}

void TypeRegistry::ReportMissingBase(const std::string& fullName, const std::type_info& base)
{
    Log::Error(fmt::format("Type '{}' names a base ({}) that is not registered yet; register bases first", fullName,
                           CppTypeName(base)));
}

// Leaves value untouched when it returns false. If a name was listed twice, the first one
// registered wins.
bool TypeRegistry::FindEnumValue(const std::type_info& type, std::string_view name, int64_t& value) const
{
    auto it = m_enums.find(std::type_index(type));
    if (it == m_enums.end())
        return false;
    for (const auto& [n, v] : it->second.values)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

// The pointer survives other enums being added, as unordered_map does not move its elements, but
// registering the same enum again overwrites what it points to.
const TypeRegistry::EnumInfo* TypeRegistry::FindEnum(const std::type_info& type) const
{
    auto it = m_enums.find(std::type_index(type));
    return it == m_enums.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name, bool* ambiguous) const
{
    if (ambiguous)
        *ambiguous = false;
    if (auto it = m_byFullName.find(std::string(name)); it != m_byFullName.end())
        return it->second;
    // Reached only when no full name matches. Once two types share a short name, the result is
    // null with ambiguous set, so adding a class can stop an existing short name from resolving.
    if (auto it = m_byShortName.find(std::string(name)); it != m_byShortName.end()) {
        if (it->second.size() == 1)
            return it->second.front();
        if (ambiguous)
            *ambiguous = true;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const
{
    auto it = m_byType.find(std::type_index(type));
    return it == m_byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const
{
    // A stamp from an earlier registry (an object that outlived its runtime) is not trusted.
    if (const TypeInfo* stamped = object.typeInfo(); stamped && m_owned.count(stamped))
        return stamped;
    // Looks up the exact dynamic type: an object of an unregistered subclass gives null, not the
    // entry of its registered base.
    return Find(typeid(object));
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const
{
    bool ambiguous = false;
    const TypeInfo* info = Find(name, &ambiguous);
    if (!info) {
        Log::Error(ambiguous ? fmt::format("Type name '{}' is ambiguous; use the full name", name)
                             : fmt::format("Unknown type '{}'", name));
        return nullptr;
    }
    if (!info->creatable()) {
        Log::Error(
            fmt::format("Type '{}' cannot be created (abstract or without a default constructor)", info->fullName()));
        return nullptr;
    }
    return info->Create();
}

void TypeRegistry::RegisterLibrary(std::string_view library, void (*registerAll)(TypeRegistry&))
{
    if (HasLibrary(library))
        return;
    // Recorded before the callback runs, so a library that asks for itself again while registering
    // returns at once instead of recursing.
    m_libraries.emplace_back(library);
    registerAll(*this);
}

bool TypeRegistry::HasLibrary(std::string_view library) const
{
    return std::find(m_libraries.begin(), m_libraries.end(), library) != m_libraries.end();
}

void TypeRegistry::AddLoader(ResourceLoader loader)
{
    for (ResourceLoader& existing : m_loaders)
        if (existing.extension == loader.extension && *existing.produces == *loader.produces) {
            // Replacing in place keeps the old loader's position, and with it its turn in the
            // order in which loaders are tried.
            existing = std::move(loader);
            return;
        }
    m_loaders.push_back(std::move(loader));
}

} // namespace Engine
