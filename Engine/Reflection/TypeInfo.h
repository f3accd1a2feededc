#pragma once
// What the registry knows about one class: its names, its base, how to create it, its fields,
// its callable methods and its execution order.

#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/MethodInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Object;
class TypeRegistry;

class TypeInfo {
public:
    TypeInfo(std::string fullName, std::type_index cppType, const TypeInfo* base);

    /// The dotted name files use ("Brantel.GameStructure.GameManager", or "ColorPickerItems").
    const std::string& fullName() const { return m_fullName; }
    /// The part after the last dot.
    const std::string& shortName() const { return m_shortName; }
    const TypeInfo* base() const { return m_base; }
    std::type_index cppType() const { return m_cppType; }
    /// Lower runs first (Awake and every per-frame call).
    int32_t executionOrder() const { return m_executionOrder; }

    /// True for this type and every type derived from it.
    bool IsA(const TypeInfo* other) const;

    bool creatable() const { return static_cast<bool>(m_factory); }
    /// A new instance with its type info set, or none for types without a factory.
    std::unique_ptr<Object> Create() const;

    /// Own fields only, in table order.
    const std::vector<FieldInfo>& ownFields() const { return m_fields; }
    /// Base fields first, then this type's, in table order.
    const std::vector<const FieldInfo*>& fields() const { return m_allFields; }
    /// Index into fields() of the field with this name, or -1.
    int32_t FieldIndex(std::string_view name) const;
    const FieldInfo* FindField(std::string_view name) const;

    const std::vector<MethodInfo>& ownMethods() const { return m_methods; }
    /// This type's method of that name, else the nearest base's; none when nobody has one.
    const MethodInfo* FindMethod(std::string_view name) const;

    /// JSON of each field on a fresh instance (the table's default where one is given), used to
    /// leave unchanged values out of saved files. Null entries mean "always write".
    const std::vector<std::optional<Json>>& DefaultValues(const TypeRegistry& registry) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class ClassBuilder;
    /// Adds an own field after the others; false (nothing added) when one has that name already.
    bool AppendField(FieldInfo field);
    /// Drops what was derived from the field table (the defaults) after a field changed.
    void FieldChanged() { m_defaults.reset(); }

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string m_fullName;
    std::string m_shortName;
    std::type_index m_cppType;
    const TypeInfo* m_base;
    int32_t m_executionOrder = 0;
    std::function<std::unique_ptr<Object>()> m_factory;
    std::vector<FieldInfo> m_fields;
    std::vector<const FieldInfo*> m_allFields;
    // Where each own field sits in m_allFields, and own fields by name: adding a field looks up
    // the base's index instead of walking the whole list, and a grown m_fields only re-points
    // the own entries.
    std::vector<size_t> m_ownSlots;
    size_t m_baseFieldCount = 0;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> m_ownByName;
    std::vector<MethodInfo> m_methods;
    mutable std::optional<std::vector<std::optional<Json>>> m_defaults;
};

} // namespace Engine
