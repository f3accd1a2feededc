#pragma once
// The registry of creatable classes. Each class registers itself in one small block next to its
// definition, usually a static member:
//
//   void GameActionDelay::RegisterType(Engine::TypeRegistry& registry)
//   {
//       registry.Class<GameActionDelay, GameAction>("Brantel.GameStructure.Game.GameActions.GameActionDelay")
//           .Field("_delay", &GameActionDelay::_delay)                      // member pointer
//           .Field("Enabled", &GameActionDelay::enabled, &GameActionDelay::SetEnabled) // accessor pair
//           .Default(true)                                                 // stated default, optional
//           .Method("Execute", &GameActionDelay::Execute);
//   }
//
// and each library has one function that calls every block (Engine::RegisterEngineTypes,
// then the framework's and the game's), so nothing depends on static initialisers. Bases are
// registered before the classes derived from them. Defaults not stated come from a fresh
// instance, so member initialisers stay the one source of truth. The same functions add the
// library's resource file kinds (AddLoader), so a registry knows every kind its classes come in.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Hooks.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/ResourceLoader.h"
#include "Engine/Reflection/TypeInfo.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {

class TypeRegistry;

/// Fills one class's entry; returned by TypeRegistry::Class.
template <class T>
class ClassBuilder {
public:
    ClassBuilder(TypeRegistry& registry, TypeInfo* info) : m_registry(registry), m_info(info) {}

    /// A field reached through a data member of T or of one of its bases.
    template <class C, class M>
    ClassBuilder& Field(std::string name, M C::*member)
    {
        static_assert(std::is_base_of_v<C, T>, "member pointer of a class that is not this one or a base");
        static_assert(!std::is_function_v<M>, "pass a getter and a setter for a property");
        if (m_info)
            Add(Detail::MakeMemberField<C, M>(std::move(name), member));
        return *this;
    }

    /// A field reached through a getter `V get() const` and a setter `void set(V)`.
    template <class G, class S>
    requires std::is_member_function_pointer_v<G> && std::is_member_function_pointer_v<S> ClassBuilder&
    Field(std::string name, G getter, S setter)
    {
        using GetClass = typename Detail::GetterTraits<G>::Class;
        using SetClass = typename Detail::SetterTraits<S>::Class;
        using V = typename Detail::GetterTraits<G>::Value;
        static_assert(std::is_base_of_v<GetClass, T> && std::is_base_of_v<SetClass, T>,
                      "accessor of a class that is not this one or a base");
        static_assert(std::is_convertible_v<V, typename Detail::SetterTraits<S>::Value>,
                      "getter and setter disagree on the field's type");
        using Owner = std::conditional_t<std::is_base_of_v<GetClass, SetClass>, SetClass, GetClass>;
        if (m_info)
            Add(Detail::MakeAccessorField<Owner, V>(std::move(name), getter, setter));
        return *this;
    }

    /// States the default of the field just added (written files leave it out when equal).
    template <class V>
    ClassBuilder& Default(const V& value)
    {
        static_assert(SerializableField<V>, "default of a type without JSON mapping");
        if (m_info && !m_info->m_fields.empty()) {
            WriteContext ctx("", m_registry);
            m_info->m_fields.back().explicitDefault = FieldCodec<V>::Write(value, ctx);
            m_info->FieldChanged();
        }
        return *this;
    }

    /// Marks the field just added as accepted when reading but never written.
    ClassBuilder& ReadOnly()
    {
        if (m_info && !m_info->m_fields.empty())
            m_info->m_fields.back().readOnly = true;
        return *this;
    }

    /// A method callable by name: no argument, or one bool/int32_t/float/std::string/object*.
    template <class C, class R, class... Args>
    ClassBuilder& Method(std::string name, R (C::*fn)(Args...))
    {
        static_assert(std::is_base_of_v<C, T>, "method of a class that is not this one or a base");
        if (m_info)
            m_info->m_methods.push_back(Detail::MakeMethod<C, R (C::*)(Args...), Args...>(std::move(name), fn));
        return *this;
    }
    template <class C, class R, class... Args>
    ClassBuilder& Method(std::string name, R (C::*fn)(Args...) const)
    {
        static_assert(std::is_base_of_v<C, T>, "method of a class that is not this one or a base");
        if (m_info)
            m_info->m_methods.push_back(Detail::MakeMethod<C, R (C::*)(Args...) const, Args...>(std::move(name), fn));
        return *this;
    }

    template <class C, class R, class... Args>
    ClassBuilder& Method(std::string name, R (C::*fn)(Args...) noexcept)
    {
        return Method(std::move(name), static_cast<R (C::*)(Args...)>(fn));
    }

    /// The entry (none when the registration was refused).
    const TypeInfo* info() const { return m_info; }

private:
    void Add(FieldInfo field)
    {
        std::string name = field.name;
        if (!m_info->AppendField(std::move(field)))
            ReportDuplicateField(name);
    }
    void ReportDuplicateField(const std::string& field);

    TypeRegistry& m_registry;
    TypeInfo* m_info;
};

class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// The registry of the running program: created on first use with the engine's types, and
    /// replaced by a fresh one whenever a new Runtime starts.
    static TypeRegistry& Current();

    /// Registers T under `fullName` with base `Base` (void for none). T needs a public default
    /// constructor to be creatable; abstract classes register their fields for derived ones.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string fullName)
    {
        static_assert(std::is_base_of_v<Object, T>, "registered classes derive from Engine::Object");
        static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>),
                      "Base must be a proper base class of T");
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_void_v<Base>) {
            base = Find(typeid(Base));
            if (!base) {
                ReportMissingBase(fullName, typeid(Base));
                return ClassBuilder<T>(*this, nullptr);
            }
        }
        TypeInfo* info = AddType(std::move(fullName), typeid(T), base);
        if (!info)
            return ClassBuilder<T>(*this, nullptr);
        if constexpr (std::is_base_of_v<Behaviour, T>)
            info->m_executionOrder = ExecutionOrderOf<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->m_factory = []() -> std::unique_ptr<Object> {
                auto object = std::make_unique<T>();
                if constexpr (std::is_base_of_v<Behaviour, T>)
                    object->SetScheduling(FrameHookMaskOf<T>(), ExecutionOrderOf<T>());
                return object;
            };
        }
        return ClassBuilder<T>(*this, info);
    }

    /// Names for the values of enum E, accepted when reading (files store the numbers).
    template <class E>
    void Enum(std::string fullName, std::initializer_list<std::pair<std::string_view, E>> values)
    {
        static_assert(std::is_enum_v<E>, "Enum needs an enumeration type");
        EnumInfo info{std::move(fullName), {}};
        for (const auto& [name, value] : values)
            info.values.emplace_back(std::string(name), static_cast<int64_t>(value));
        m_enums[std::type_index(typeid(E))] = std::move(info);
    }
    /// The value of a named enumerator; false when the enum or the name is not known.
    bool FindEnumValue(const std::type_info& type, std::string_view name, int64_t& value) const;

    /// An enumeration's registered name and values, in registration order.
    struct EnumInfo {
        std::string fullName;
        std::vector<std::pair<std::string, int64_t>> values;
    };
    /// None when the enumeration registered no names.
    const EnumInfo* FindEnum(const std::type_info& type) const;

    /// By full name, or by short name when exactly one type has it. `ambiguous` (optional) tells
    /// whether a short name matched several types.
    const TypeInfo* Find(std::string_view name, bool* ambiguous = nullptr) const;
    const TypeInfo* Find(const std::type_info& type) const;
    template <class T>
    const TypeInfo* Find() const
    {
        return Find(typeid(T));
    }
    /// The entry of an object's dynamic type (its stamped type info when set).
    const TypeInfo* TypeOf(const Object& object) const;

    /// A new instance of the named class, or none (logged) when unknown or not creatable.
    std::unique_ptr<Object> Create(std::string_view name) const;

    /// Runs `registerAll` unless a library of that name was registered already.
    void RegisterLibrary(std::string_view library, void (*registerAll)(TypeRegistry&));
    bool HasLibrary(std::string_view library) const;

    /// Adds a kind of resources-folder file, or replaces the loader of that extension and
    /// produced class. One extension may have loaders for several classes (a ".csv" as text or
    /// as a table): the wanted class picks. Earlier loaders are tried first.
    void AddLoader(ResourceLoader loader);
    const std::vector<ResourceLoader>& loaders() const { return m_loaders; }

    /// Every entry, in registration order.
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return m_types; }

private:
    TypeInfo* AddType(std::string fullName, const std::type_info& type, const TypeInfo* base);
    void ReportMissingBase(const std::string& fullName, const std::type_info& base);

    std::vector<std::unique_ptr<TypeInfo>> m_types;
    std::unordered_map<std::string, TypeInfo*> m_byFullName;
    std::unordered_map<std::string, std::vector<TypeInfo*>> m_byShortName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
    std::unordered_set<const TypeInfo*> m_owned;
    std::unordered_map<std::type_index, EnumInfo> m_enums;
    std::vector<std::string> m_libraries;
    std::vector<ResourceLoader> m_loaders;
};

template <class T>
void ClassBuilder<T>::ReportDuplicateField(const std::string& field)
{
    Log::Error(fmt::format("Type '{}' registers field '{}' twice; the second is ignored", m_info->fullName(), field));
}

/// Registers every type of the engine library.
void RegisterEngineTypes(TypeRegistry& registry);

} // namespace Engine
