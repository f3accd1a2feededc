#pragma once
// One entry of an action or condition list: either a shared asset, or an instance of its own
// given by class name, settings (a JSON object) and object references. The embedded instance
// is built on first use, or when a scene file is read so that problems are reported with the
// file and place, and then lives as long as the entry.
//
// In files an entry writes only what differs from a fresh one:
//   {"_className": "GameActionSetActive", "_data": {"_delay": 2}, "_objectReferences": [{"ref": 4}]}
//   {"_isReference": true, "_scriptableObjectReference": {"asset": "Actions/WinLevel"}}

#include "Brantel/GameStructure/Game/ObjectModel/IScriptableObjectContainerReferences.h"
#include "Brantel/GameStructure/Game/ObjectModel/IScriptableObjectContainerSyncReferences.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldInfo.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace Engine {
class ReadContext;
}

namespace Brantel::GameStructure::Game::ObjectModel {

/// The part of an entry that does not depend on its kind.
class ScriptableObjectContainerBase : public IScriptableObjectContainerReferences {
public:
    ScriptableObjectContainerBase() = default;
    // Copies carry the settings; each copy builds its own instance.
    ScriptableObjectContainerBase(const ScriptableObjectContainerBase& other);
    ScriptableObjectContainerBase& operator=(const ScriptableObjectContainerBase& other);
    ScriptableObjectContainerBase(ScriptableObjectContainerBase&&) noexcept = default;
    ScriptableObjectContainerBase& operator=(ScriptableObjectContainerBase&&) noexcept = default;
    ~ScriptableObjectContainerBase() override = default;

    bool IsReference() const { return _isReference; }
    void SetIsReference(bool value) { _isReference = value; }
    const std::string& ClassName() const { return _className; }
    void SetClassName(std::string value) { _className = std::move(value); }

    const ObjectReferenceList& ObjectReferences() const override { return _objectReferences; }
    void SetObjectReferences(ObjectReferenceList objectReferences) override
    {
        _objectReferences = std::move(objectReferences);
    }
    const std::string& Data() const override { return _data.text; }
    void SetData(std::string data) override { _data.text = std::move(data); }

    static constexpr bool kWriteChangedFieldsOnly = true;

protected:
    /// Whether `object` is of the entry's kind.
    using KindTest = bool (*)(const Engine::Object& object);

    /// Creates and sets up the embedded instance. With `ctx` (a file being read) every problem is
    /// reported at its place; without, a missing or unsuitable class is skipped silently.
    std::unique_ptr<Engine::Object> Build(KindTest isKind, const char* kindName, Engine::ReadContext* ctx) const;

    bool _isReference = false;
    std::string _className;
    ObjectReferenceList _objectReferences;
    Engine::JsonObjectText _data;
    /// Set once building failed, so a bad entry is not rebuilt on every use.
    bool m_unresolvable = false;
};

/// T is GameAction or GameCondition; it names itself in messages through T::KindName.
template <class T>
class ScriptableObjectContainer : public ScriptableObjectContainerBase {
public:
    ScriptableObjectContainer() = default;
    ScriptableObjectContainer(const ScriptableObjectContainer& other)
        : ScriptableObjectContainerBase(other), _scriptableObjectReference(other._scriptableObjectReference)
    {}
    ScriptableObjectContainer& operator=(const ScriptableObjectContainer& other)
    {
        if (this != &other) {
            ScriptableObjectContainerBase::operator=(other);
            _scriptableObjectReference = other._scriptableObjectReference;
            m_scriptableObject.reset();
        }
        return *this;
    }
    ScriptableObjectContainer(ScriptableObjectContainer&&) noexcept = default;
    ScriptableObjectContainer& operator=(ScriptableObjectContainer&&) noexcept = default;

    /// The shared asset used when IsReference is set.
    T* ScriptableObjectReference() const { return _scriptableObjectReference.get(); }
    void SetScriptableObjectReference(T* asset) { _scriptableObjectReference = asset; }

    /// What the entry stands for: the shared asset, or the embedded instance (built on first
    /// use); none when there is neither.
    T* ScriptableObject()
    {
        if (_isReference)
            return _scriptableObjectReference.get();
        if (m_scriptableObject)
            return m_scriptableObject.get();
        if (m_unresolvable)
            return nullptr;
        return Adopt(Build(&IsKind, T::KindName, nullptr));
    }

    /// A file is being read: build the embedded instance now, so problems name the file.
    void OnFieldsRead(Engine::ReadContext& ctx)
    {
        m_scriptableObject.reset();
        m_unresolvable = false;
        if (!_isReference)
            Adopt(Build(&IsKind, T::KindName, &ctx));
    }

protected:
    template <class R>
    static void DescribeContainerFields(Engine::RecordFields<R>& fields)
    {
        fields.Field("_scriptableObjectReference", &ScriptableObjectContainer::_scriptableObjectReference)
            .Field("_isReference", &ScriptableObjectContainer::_isReference)
            .Field("_className", &ScriptableObjectContainer::_className)
            .Field("_objectReferences", &ScriptableObjectContainer::_objectReferences)
            .Field("_data", &ScriptableObjectContainer::_data);
    }

private:
    static bool IsKind(const Engine::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }

    T* Adopt(std::unique_ptr<Engine::Object> built)
    {
        if (!built) {
            m_unresolvable = true;
            return nullptr;
        }
        m_scriptableObject.reset(static_cast<T*>(built.release()));
        return m_scriptableObject.get();
    }

    Engine::Ref<T> _scriptableObjectReference;
    std::unique_ptr<T> m_scriptableObject;
};

} // namespace Brantel::GameStructure::Game::ObjectModel
