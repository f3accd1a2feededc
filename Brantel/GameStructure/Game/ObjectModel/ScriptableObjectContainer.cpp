/*
 * Turns the stored form of a list entry into a live object. Build looks the class up by name,
 * creates an instance, checks its kind, applies the JSON settings and finally hands over the
 * object references. The typed container in the header calls it, either while a file is read or on
 * first use, and keeps the result. Class problems yield null, whereas problems with settings or
 * references still yield an instance.
 */
#include "Brantel/GameStructure/Game/ObjectModel/ScriptableObjectContainer.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/ReadContext.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Game::ObjectModel {

// The failure flag is not copied and starts false, so a copy of an entry that could not be built
// makes its own attempt.
ScriptableObjectContainerBase::ScriptableObjectContainerBase(const ScriptableObjectContainerBase& other)
    : _isReference(other._isReference),
      _className(other._className),
      _objectReferences(other._objectReferences),
      _data(other._data)
{}

ScriptableObjectContainerBase& ScriptableObjectContainerBase::operator=(const ScriptableObjectContainerBase& other)
{
    _isReference = other._isReference;
    _className = other._className;
    _objectReferences = other._objectReferences;
    _data = other._data;
    // The class name may have changed with the assignment, so an earlier failure no longer counts.
    // The typed container drops its old instance in its own assignment.
    m_unresolvable = false;
    return *this;
}

std::unique_ptr<Engine::Object> ScriptableObjectContainerBase::Build(KindTest isKind, const char* kindName,
                                                                     Engine::ReadContext* ctx) const
{
    if (_className.empty())
        return nullptr;
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    bool ambiguous = false;
    const Engine::TypeInfo* type = registry.Find(_className, &ambiguous);
    if (!type || !type->creatable()) {
        if (ctx)
            ctx->ErrorAt("_className", ambiguous
                                           ? fmt::format("class name '{}' is ambiguous; use the full name", _className)
                                       : type ? fmt::format("class '{}' cannot be created", _className)
                                              : fmt::format("unknown class '{}'", _className));
        return nullptr;
    }
    std::unique_ptr<Engine::Object> instance = type->Create();
    // This test must pass before the object leaves here: the typed container casts the result to
    // its kind without checking again.
    if (!instance || !isKind(*instance)) {
        if (ctx)
            ctx->ErrorAt("_className", fmt::format("class '{}' is not a {}", _className, kindName));
        return nullptr;
    }
    if (!_data.text.empty()) {
        // The last argument turns parse exceptions off, so malformed text arrives at Read as a
        // discarded value and does not throw.
        const Engine::Json settings = Engine::Json::parse(_data.text, nullptr, false);
        if (ctx) {
            Engine::ReadContext::Scope scope(*ctx, "_data");
            Engine::ObjectFields::Read(*instance, *type, settings, *ctx);
        } else {
            // Built in code: report bad settings against the class they were meant for.
            Engine::ReadContext local = Engine::Resources::MakeReadContext(fmt::format("{} settings", _className));
            Engine::ObjectFields::Read(*instance, *type, settings, local);
        }
    }
    auto* holder = dynamic_cast<IScriptableObjectContainerSyncReferences*>(instance.get());
    if (holder) {
        holder->SetReferencesFromContainer(_objectReferences);
        // Reads the references back and compares them by position. If three objects are given and
        // the class keeps two, index 2 is reported; empty elements are passed over.
        if (ctx) {
            // An element the class did not keep was of the wrong kind or in no place it uses.
            const std::optional<ObjectReferenceList> kept = holder->GetReferencesForContainer();
            Engine::ReadContext::Scope scope(*ctx, "_objectReferences");
            for (size_t i = 0; i < _objectReferences.size(); ++i) {
                const Engine::Object* given = _objectReferences[i].get();
                if (!given)
                    continue;
                if (!kept || i >= kept->size() || (*kept)[i].get() != given) {
                    Engine::ReadContext::Scope element(*ctx, i);
                    // A component is reported under the name of the scene object that carries it,
                    // when it has one.
                    const auto* component = dynamic_cast<const Engine::Component*>(given);
                    const std::string& name =
                        component && component->gameObject() ? component->gameObject()->name() : given->name();
                    ctx->Error(fmt::format("{} '{}' is of the wrong kind or in a place {} does not use",
                                           ctx->NameOf(*given), name, _className));
                }
            }
        }
    }
    return instance;
}

} // namespace Brantel::GameStructure::Game::ObjectModel
