/*
 * Walks a parsed document side by side with the registry's description of its classes and reports
 * values that name nothing. The three public entry points note the file, then descend through
 * objects, fields and shapes until a text reaches CheckName or a number reaches the enumeration
 * test. What a text should name is settled at the field, from its class and key, and is carried
 * down through optionals and lists. The JSON path grows with each step, so a report points at the
 * exact place. Parts of the wrong form are passed over in silence.
 */
#include "tools/ResourceValidator/NameChecks.h"

#include "Brantel/Localisation/ObjectModel/LocalisableText.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "tools/ResourceValidator/ResourceIndex.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <typeinfo>

namespace Tools {

namespace {

// Text fields whose value is a name the resources folder must have. Classes are matched with
// their derived ones; a class the registry does not know matches nothing.
struct NamedField {
    std::string_view className; ///< "*" for a field of that name in any class
    std::string_view field;
    NameKind names;
};
// NamesOf searches from the top and stops at the first match, so an entry for one class has to
// stand above a "*" entry with the same field name.
constexpr std::array kNamedFields = {
    NamedField{"TimerChangeSceneBase", "sceneName", NameKind::Scene},
    NamedField{"AdMobInterstitial", "levelToLoad", NameKind::Scene},
    NamedField{"Brantel.UI.Dialogs.Components.GameOver", "ContinueScene", NameKind::Scene},
    NamedField{"Brantel.UI.Dialogs.Components.PauseWindow", "ExitLevelScene", NameKind::Scene},
    NamedField{"Brantel.UI.Dialogs.Components.ShowDialogOnce", "PrefabName", NameKind::DialogTemplate},
    NamedField{"Brantel.UI.Dialogs.Components.ShowDialogOnce", "TitleKey", NameKind::LocalisationKey},
    NamedField{"Brantel.UI.Dialogs.Components.ShowDialogOnce", "TextKey", NameKind::LocalisationKey},
    NamedField{"Brantel.UI.Dialogs.Components.ShowDialogOnce", "Text2Key", NameKind::LocalisationKey},
    NamedField{"LocaliseText", "Key", NameKind::LocalisationKey},
    NamedField{"*", "LocalisationKey", NameKind::LocalisationKey},
};

// Bound-event methods whose text argument is a scene name.
constexpr std::array kSceneLoadingMethods = {std::string_view("LoadScene"), std::string_view("LoadSceneAsync")};

// Adds one step to a JSON path. "/root" joined with "components", then 2, then "fields" gives
// "/root/components/2/fields".
std::string Join(const std::string& path, std::string_view key) { return fmt::format("{}/{}", path, key); }
std::string Join(const std::string& path, size_t index) { return fmt::format("{}/{}", path, index); }

} // namespace

// Registry and index are kept by reference and must outlive this object. The index may still gain
// localisation keys after construction, and later checks see them.
NameChecks::NameChecks(const Engine::TypeRegistry& registry, const ResourceIndex& index, Report report)
    : m_registry(registry), m_index(index), m_report(std::move(report))
{}

void NameChecks::CheckScene(const Engine::Json& document, const std::string& file)
{
    // Problem puts this name in front of each message, so it has to be set before the walk starts.
    m_file = file;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        return; // the reader reports the shape
    const Engine::Json& objects = document["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        CheckObject(objects[i], Join("/objects", i));
}

void NameChecks::CheckPrefab(const Engine::Json& document, const std::string& file)
{
    m_file = file;
    if (document.is_object() && document.contains("root"))
        CheckObject(document["root"], "/root");
}

void NameChecks::CheckAsset(const Engine::Json& document, const std::string& file)
{
    m_file = file;
    if (!document.is_object() || !document.contains("type") || !document["type"].is_string() ||
        !document.contains("fields"))
        return;
    // A class the registry does not find ends the check, since without it there are no field
    // shapes to follow.
    if (const Engine::TypeInfo* type = m_registry.Find(document["type"].get<std::string>()))
        CheckFields(*type, document["fields"], "/fields");
}

// Checks the object's own fields against GameObject and each component's fields against the class
// the component names, then calls itself for the children. A nested path therefore shows every
// level, as in "/root/children/0/children/1/fields".
void NameChecks::CheckObject(const Engine::Json& object, const std::string& path)
{
    if (!object.is_object())
        return;
    if (auto fields = object.find("fields"); fields != object.end())
        if (const Engine::TypeInfo* type = m_registry.Find<Engine::GameObject>())
            CheckFields(*type, *fields, Join(path, "fields"));
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (size_t i = 0; i < components->size(); ++i) {
            const Engine::Json& component = (*components)[i];
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string() ||
                !component.contains("fields"))
                continue;
            if (const Engine::TypeInfo* type = m_registry.Find(component["type"].get<std::string>()))
                CheckFields(*type, component["fields"], Join(Join(Join(path, "components"), i), "fields"));
        }
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (size_t i = 0; i < children->size(); ++i)
            CheckObject((*children)[i], Join(Join(path, "children"), i));
}

void NameChecks::CheckFields(const Engine::TypeInfo& type, const Engine::Json& fields, const std::string& path)
{
    if (!fields.is_object())
        return;
    // A key the class has no field for is skipped. NamesOf is asked here because this is the last
    // step that knows both the class and the key; CheckValue sees just a shape.
    for (const auto& [key, value] : fields.items())
        if (const Engine::FieldInfo* field = type.FindField(key))
            CheckValue(field->shape, NamesOf(type, key), value, Join(path, key));
}

// Chooses the check by the shape, not by the JSON value, and a value that does not fit its shape
// is ignored. `names` matters once a string is reached: an optional or a list hands it on, so each
// element of a list of scene names is looked up.
void NameChecks::CheckValue(const Engine::FieldShape* shape, NameKind names, const Engine::Json& value,
                            const std::string& path)
{
    if (!shape)
        return;
    using Kind = Engine::FieldShape::Kind;
    switch (shape->kind) {
    case Kind::String:
        if (value.is_string())
            CheckName(names, value.get<std::string>(), path);
        break;
    case Kind::Enum:
        // An enumeration given as anything but an integer gets no lookup here.
        if (value.is_number_integer())
            if (const auto* info = m_registry.FindEnum(*shape->type)) {
                const int64_t number = value.get<int64_t>();
                std::string choices;
                // The choices are collected during the search. A match returns early, so the text
                // is complete exactly when it is needed, for example "0 = Off, 1 = On".
                for (const auto& [name, v] : info->values) {
                    if (v == number)
                        return;
                    choices += fmt::format("{}{} = {}", choices.empty() ? "" : ", ", v, name);
                }
                Problem(path, fmt::format("{} is not a value of {} ({})", number, info->fullName, choices));
            }
        break;
    case Kind::Optional:
        if (!value.is_null())
            CheckValue(shape->element(), names, value, path);
        break;
    case Kind::List:
        if (value.is_array())
            for (size_t i = 0; i < value.size(); ++i)
                CheckValue(shape->element(), names, value[i], Join(path, i));
        break;
    case Kind::Record:
        CheckRecord(*shape, value, path);
        break;
    case Kind::BoundEvent:
        CheckBoundEvent(value, path);
        break;
    default:
        break;
    }
}

void NameChecks::CheckRecord(const Engine::FieldShape& shape, const Engine::Json& value, const std::string& path)
{
    if (!value.is_object())
        return;
    // The Data text is a key while IsLocalised is true; otherwise it is not looked up. Either way
    // the walk ends here, so the fields of this record are not visited a second time.
    if (*shape.type == typeid(Brantel::Localisation::ObjectModel::LocalisableText)) {
        auto localised = value.find("IsLocalised");
        auto data = value.find("Data");
        if (localised != value.end() && localised->is_boolean() && localised->get<bool>() && data != value.end() &&
            data->is_string())
            CheckName(NameKind::LocalisationKey, data->get<std::string>(), Join(path, "Data"));
        return;
    }
    // Texts directly in a record are passed down as Nothing, because the table of named fields
    // goes by registered class. Enumerations, bound events and localisable texts nested in the
    // record are still checked, as those depend on the shape alone.
    const auto& fields = shape.recordFields();
    for (const auto& [key, element] : value.items())
        for (const Engine::FieldInfo& field : fields)
            if (field.name == key)
                CheckValue(field.shape, NameKind::Nothing, element, Join(path, key));
    // An embedded action or condition: its settings are the fields of the class it names.
    auto className = value.find("_className");
    // Going back through CheckFields gives the settings a class again, so the table of named
    // fields applies to them as well.
    auto data = value.find("_data");
    if (className != value.end() && className->is_string() && data != value.end() && data->is_object())
        if (const Engine::TypeInfo* type = m_registry.Find(className->get<std::string>()))
            CheckFields(*type, *data, Join(path, "_data"));
}

// Compares just the method name; the target and its class are not consulted. A call without a text
// argument names no scene and is skipped.
void NameChecks::CheckBoundEvent(const Engine::Json& value, const std::string& path)
{
    if (!value.is_array())
        return;
    for (size_t i = 0; i < value.size(); ++i) {
        const Engine::Json& call = value[i];
        if (!call.is_object() || !call.contains("method") || !call["method"].is_string() ||
            !call.contains("argument") || !call["argument"].is_string())
            continue;
        const std::string method = call["method"].get<std::string>();
        for (std::string_view loading : kSceneLoadingMethods)
            if (method == loading)
                CheckName(NameKind::Scene, call["argument"].get<std::string>(), Join(Join(path, i), "argument"));
    }
}

void NameChecks::CheckName(NameKind names, const std::string& text, const std::string& path)
{
    if (text.empty())
        return; // no name given: the component does without
    switch (names) {
    case NameKind::Nothing:
        break;
    case NameKind::Scene:
        if (!m_index.scenes.contains(text))
            Problem(path, fmt::format("no scene '{}' in the resources folder", text));
        break;
    case NameKind::DialogTemplate: {
        // The game manager looks in "<identifier base>/Dialog/", then "Dialog/", then
        // "Default/Dialog/": any folder above "Dialog/" may hold it.
        const std::string wanted = fmt::format("Dialog/{}", text);
        // The slash in front of "Dialog/" keeps the match to whole folder names:
        // "Default/Dialog/Quit" serves "Quit", but "OldDialog/Quit" does not. The first comparison
        // covers a Dialog folder directly under a root.
        const bool found = std::any_of(m_index.prefabs.begin(), m_index.prefabs.end(), [&wanted](const std::string& p) {
            return p == wanted || p.ends_with(fmt::format("/{}", wanted));
        });
        if (!found)
            Problem(path, fmt::format("no dialog template '{}' in the resources folder", wanted));
        break;
    }
    case NameKind::LocalisationKey:
        if (!m_index.localisationKeys.contains(text))
            Problem(path, fmt::format("localisation key '{}' is in no table", text));
        break;
    }
}

// Compares the field name before asking the registry about the class, so a lookup is made just for
// keys that are in the table. A key with no fitting entry yields Nothing, which CheckName lets
// pass.
NameKind NameChecks::NamesOf(const Engine::TypeInfo& type, std::string_view field) const
{
    for (const NamedField& entry : kNamedFields) {
        if (entry.field != field)
            continue;
        if (entry.className == "*")
            return entry.names;
        if (const Engine::TypeInfo* owner = m_registry.Find(entry.className); owner && type.IsA(owner))
            return entry.names;
    }
    return NameKind::Nothing;
}

// Uses the file of the latest Check call, so one instance handles one document at a time.
void NameChecks::Problem(const std::string& path, const std::string& message)
{
    m_report(fmt::format("{}: {}: {}", m_file, path, message));
}

} // namespace Tools
