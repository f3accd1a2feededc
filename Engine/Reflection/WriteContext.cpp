/*
 * Expresses references to other objects in a file being written. Each target is offered first to
 * the local id callback, then to the asset path callback, and becomes null when neither answers.
 */
#include "Engine/Reflection/WriteContext.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

#include <fmt/format.h>

namespace Engine {

WriteContext::WriteContext(std::string file, const TypeRegistry& registry)
    : m_file(std::move(file)), m_registry(registry)
{}

Json WriteContext::WriteReference(const Object* target)
{
    if (!target)
        return nullptr;
    if (m_localId)
        if (auto id = m_localId(target))
            return Json{{"ref", *id}};
    if (m_assetPath)
        if (auto path = m_assetPath(target))
            return Json{{"asset", *path}};
    // With no callback set, as in the context ClassBuilder::Default makes, null is written without
    // a warning.
    if (m_localId || m_assetPath) {
        // A component is reported under its game object's name when it has one.
        const auto* component = dynamic_cast<const Component*>(target);
        const std::string& name =
            component && component->gameObject() ? component->gameObject()->name() : target->name();
        Warning(fmt::format("a reference to '{}' points outside the file and is not an asset; written as null", name));
    }
    return nullptr;
}

void WriteContext::Warning(std::string_view message)
{
    if (m_quiet)
        return;
    Log::Warning(fmt::format("{}: {}", m_file.empty() ? std::string("(unsaved)") : m_file, message));
}

} // namespace Engine
