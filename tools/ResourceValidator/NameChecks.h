#pragma once
// The checks the file readers cannot make, because they are about what a value means rather than
// its form: an enumeration number that names no value, and texts that name a scene, a dialog
// template or a localisation key that the resources folder does not have. Walks a scene,
// template or asset document along the registry's field shapes, into the settings of embedded
// actions and conditions too.

#include "Engine/Reflection/FieldShape.h"
#include "Engine/Reflection/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TypeInfo;
class TypeRegistry;
} // namespace Engine

namespace Tools {

struct ResourceIndex;

/// What a text field names.
enum class NameKind { Nothing, Scene, DialogTemplate, LocalisationKey };

class NameChecks {
public:
    /// Each problem as "<file>: <JSON path>: <message>".
    using Report = std::function<void(std::string problem)>;

    NameChecks(const Engine::TypeRegistry& registry, const ResourceIndex& index, Report report);

    void CheckScene(const Engine::Json& document, const std::string& file);
    void CheckPrefab(const Engine::Json& document, const std::string& file);
    void CheckAsset(const Engine::Json& document, const std::string& file);

private:
    void CheckObject(const Engine::Json& object, const std::string& path);
    void CheckFields(const Engine::TypeInfo& type, const Engine::Json& fields, const std::string& path);
    void CheckValue(const Engine::FieldShape* shape, NameKind names, const Engine::Json& value,
                    const std::string& path);
    void CheckRecord(const Engine::FieldShape& shape, const Engine::Json& value, const std::string& path);
    void CheckBoundEvent(const Engine::Json& value, const std::string& path);
    void CheckName(NameKind names, const std::string& text, const std::string& path);
    NameKind NamesOf(const Engine::TypeInfo& type, std::string_view field) const;
    void Problem(const std::string& path, const std::string& message);

    const Engine::TypeRegistry& m_registry;
    const ResourceIndex& m_index;
    Report m_report;
    std::string m_file;
};

} // namespace Tools
