/*
 * Builds a JSON Schema document for one kind of file, from the type registry or, for materials and
 * controllers, from fixed rules. WriteSchema writes the heading and chooses by kind, while
 * SchemaBuilder defines each class, record and enumeration on first use and answers with a "$ref"
 * to it. Those references keep the document finite where types repeat or contain themselves.
 * TypedEntry ties a class name to that class's fields with if/then cases. Definitions pile up
 * while the rest is built, so they are moved into the document last.
 */
#include "tools/ResourceValidator/SchemaWriter.h"

#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tools {

namespace {

using Engine::FieldShape;
using Engine::Json;

// In this dialect a "$ref" may stand beside other keywords, which ReferenceTo relies on when it
// adds a description.
constexpr const char* kDraft = "https://json-schema.org/draft/2020-12/schema";

/// "Brantel::Localisation::ObjectModel::LocalisableText" -> "Brantel.Localisation.ObjectModel.LocalisableText".
std::string RecordName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with std::free and
    // not with delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used. The view may point into the demangled
    // buffer, which must therefore live until the copy below is done.
    const std::string_view cpp = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    name.reserve(cpp.size());
    for (size_t i = 0; i < cpp.size(); ++i) {
        // Two colons become one dot, and the extra step skips the second colon: "A::B" gives
        // "A.B".
        if (cpp.compare(i, 2, "::") == 0) {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(cpp[i]);
        }
    }
    return name;
}

// Makes a pointer within the same document: "boundEvent" gives "#/$defs/boundEvent". The name goes
// in unescaped and must be the exact key used in "$defs".
std::string Ref(const std::string& def) { return fmt::format("#/$defs/{}", def); }

/// The names a file may give a class: the full name, and the short one where it is unique.
Json NamesOf(const Engine::TypeInfo& type, const Engine::TypeRegistry& registry)
{
    Json names = Json::array({type.fullName()});
    bool ambiguous = false;
    // The short name is offered when the registry leads it back to this very class and does not
    // call it ambiguous. A class whose two names are equal is listed once.
    if (type.shortName() != type.fullName() && registry.Find(type.shortName(), &ambiguous) == &type && !ambiguous)
        names.push_back(type.shortName());
    return names;
}

// Builds one document's "$defs" as the classes, records and enumerations it needs are met.
class SchemaBuilder {
public:
    // These two definitions are entered at once, because value schemas refer to them by name
    // without checking that they exist.
    explicit SchemaBuilder(const Engine::TypeRegistry& registry) : m_registry(registry)
    {
        m_defs["reference"] = ReferenceSchema();
        m_defs["boundEvent"] = BoundEventSchema();
    }

    // Gives access to the live object: AddObjectDefs adds entries of its own, and WriteSchema
    // moves the content out when it has finished with the builder.
    Json& defs() { return m_defs; }

    /// The "fields" object of a class: every field of it and its bases, with defaults.
    Json ClassFields(const Engine::TypeInfo& type)
    {
        const std::string key = fmt::format("class:{}", type.fullName());
        // The key is entered before the fields are walked. A class met again inside its own
        // fields, through embedded settings for instance, then gets just a reference, where it
        // would otherwise recurse without end.
        if (m_defined.insert(key).second) {
            Json properties = Json::object();
            const auto& defaults = type.DefaultValues(m_registry);
            for (size_t i = 0; i < type.fields().size(); ++i) {
                const Engine::FieldInfo& field = *type.fields()[i];
                Json schema = ValueSchema(field.shape);
                // Entry i of the defaults belongs to field i. A field without a default, or one
                // that is read-only, gets no "default" keyword.
                if (i < defaults.size() && defaults[i] && !field.readOnly)
                    schema["default"] = *defaults[i];
                properties[field.name] = std::move(schema);
            }
            // Closing the object to other properties makes a misspelt field name an error and not
            // a silently ignored key.
            m_defs[type.fullName()] = {{"type", "object"},
                                       {"title", type.fullName()},
                                       {"properties", std::move(properties)},
                                       {"additionalProperties", false}};
        }
        return {{"$ref", Ref(type.fullName())}};
    }

    /// The schema of one field value.
    Json ValueSchema(const FieldShape* shape)
    {
        // An empty schema accepts every value, so a field of unknown form is never rejected.
        if (!shape)
            return Json::object();
        switch (shape->kind) {
        case FieldShape::Kind::Unknown:
            return Json::object();
        case FieldShape::Kind::Boolean:
            return {{"type", "boolean"}};
        case FieldShape::Kind::Integer:
            // The limits are those of a signed 32-bit integer, so 2147483648 is refused.
            return {{"type", "integer"},
                    {"minimum", std::numeric_limits<int32_t>::min()},
                    {"maximum", std::numeric_limits<int32_t>::max()}};
        case FieldShape::Kind::Number:
            return {{"type", "number"}};
        case FieldShape::Kind::String:
            return {{"type", "string"}};
        case FieldShape::Kind::Enum:
            return EnumSchema(*shape->type);
        // The bounds come from the shape: with 3 and 4, arrays of three or four numbers pass and
        // one of two does not.
        case FieldShape::Kind::Numbers:
            return {{"type", "array"},
                    {"items", {{"type", "number"}}},
                    {"minItems", shape->minItems},
                    {"maxItems", shape->maxItems}};
        case FieldShape::Kind::Optional:
            // Adds null to whatever the element allows, so an optional string accepts null or a
            // text.
            return {{"anyOf", Json::array({{{"type", "null"}}, ValueSchema(shape->element())})}};
        case FieldShape::Kind::List: {
            Json list = {{"type", "array"}, {"items", ValueSchema(shape->element())}};
            // A maximum of zero stands for no limit. Writing it out would allow nothing but an
            // empty list, so both bounds are left off.
            if (shape->maxItems > 0) {
                list["minItems"] = shape->minItems;
                list["maxItems"] = shape->maxItems;
            }
            return list;
        }
        case FieldShape::Kind::Record:
            return RecordSchema(*shape);
        // Only the form of a reference is described; the class it should point to goes into the
        // description.
        case FieldShape::Kind::Reference:
            return ReferenceTo(*shape->type);
        case FieldShape::Kind::BoundEvent:
            return {{"$ref", Ref("boundEvent")}};
        case FieldShape::Kind::JsonObject:
            return {{"type", Json::array({"object", "string"})}};
        }
        return Json::object();
    }

private:
    Json EnumSchema(const std::type_info& type)
    {
        const Engine::TypeRegistry::EnumInfo* info = m_registry.FindEnum(type);
        // An enumeration the registry does not know can only be held to being an integer.
        if (!info)
            return {{"type", "integer"}};
        if (m_defined.insert(fmt::format("enum:{}", info->fullName)).second) {
            // Each value is offered twice, by number and then by name, so a file may use either. A
            // value On = 1 gives the constant 1 titled "On" and the constant "On" titled "On (1)",
            // and the description lists the pairs as "0 = Off, 1 = On".
            Json choices = Json::array();
            std::string numbers;
            for (const auto& [name, value] : info->values) {
                choices.push_back({{"const", value}, {"title", name}});
                numbers += fmt::format("{}{} = {}", numbers.empty() ? "" : ", ", value, name);
            }
            for (const auto& [name, value] : info->values)
                choices.push_back({{"const", name}, {"title", fmt::format("{} ({})", name, value)}});
            m_defs[info->fullName] = {{"title", info->fullName}, {"description", numbers}, {"anyOf", choices}};
        }
        return {{"$ref", Ref(info->fullName)}};
    }

    Json RecordSchema(const FieldShape& shape)
    {
        // Records are named after their C++ type, whereas classes and enumerations take the full
        // name the registry holds.
        const std::string name = RecordName(*shape.type);
        if (m_defined.insert(fmt::format("record:{}", name)).second) {
            m_defs[name] = Json::object(); // reserved, so a record that holds itself ends here
            Json properties = Json::object();
            for (const Engine::FieldInfo& field : shape.recordFields()) {
                Json schema = ValueSchema(field.shape);
                // A record's field carries its own default, unlike a class's, which comes from
                // DefaultValues.
                if (field.explicitDefault)
                    schema["default"] = *field.explicitDefault;
                properties[field.name] = std::move(schema);
            }
            Json record = {{"type", "object"},
                           {"title", name},
                           {"properties", std::move(properties)},
                           {"additionalProperties", false}};
            // EmbeddedSettings changes the record's properties in place, so it runs once they are
            // in `record` and before the record replaces the reserved entry. The record stays in a
            // local until then, because this call can add further definitions to m_defs.
            if (Json cases = EmbeddedSettings(shape, record["properties"]); !cases.empty())
                record["allOf"] = std::move(cases);
            m_defs[name] = std::move(record);
        }
        return {{"$ref", Ref(name)}};
    }

    /// An action or condition entry (`_className`, `_data` and a `_scriptableObjectReference` to
    /// the kind): `_className` lists the classes of that kind, and `_data` follows the one named.
    Json EmbeddedSettings(const FieldShape& shape, Json& properties)
    {
        // An embedded entry is recognised by its three field names, and the class its reference
        // points to becomes the base for the classes it may name.
        const FieldShape* reference = nullptr;
        bool hasClassName = false, hasData = false;
        for (const Engine::FieldInfo& field : shape.recordFields()) {
            hasClassName |= field.name == "_className";
            hasData |= field.name == "_data";
            if (field.name == "_scriptableObjectReference" && field.shape &&
                field.shape->kind == FieldShape::Kind::Reference)
                reference = field.shape;
        }
        // If one of the parts is absent, or the registry does not know the base class, the empty
        // array tells RecordSchema to leave the record as it is.
        const Engine::TypeInfo* kind = reference ? m_registry.Find(*reference->type) : nullptr;
        if (!hasClassName || !hasData || !kind)
            return Json::array();
        Json names = Json::array();
        Json cases = Json::array();
        // Classes that cannot be created, or that do not derive from the base, are left out, so
        // naming one of them fails the "_className" list.
        for (const auto& type : m_registry.types()) {
            if (!type->creatable() || !type->IsA(kind))
                continue;
            Json own = NamesOf(*type, m_registry);
            for (const Json& n : own)
                names.push_back(n);
            // Reads as: if "_className" is one of this class's names, "_data" follows its fields.
            // The "required" part is needed because "properties" also holds for an object that
            // lacks the key; without it, an entry with no class name would trigger the rules of
            // every class at once.
            cases.push_back(
                {{"if", {{"properties", {{"_className", {{"enum", own}}}}}, {"required", Json::array({"_className"})}}},
                 {"then", {{"properties", {{"_data", ClassFields(*type)}}}}}});
        }
        // Replaces the plain string schema RecordSchema made for this field, which is why the
        // properties come in by reference.
        properties["_className"] = {{"anyOf", Json::array({{{"enum", names}}, {{"const", ""}}})}};
        return cases;
    }

    // A file gives an id or a path and not a class, so the schema cannot test the target's class
    // and just tells the reader which one is meant.
    Json ReferenceTo(const std::type_info& type) const
    {
        Json schema = {{"$ref", Ref("reference")}};
        if (const Engine::TypeInfo* info = m_registry.Find(type))
            schema["description"] = fmt::format("reference to {}", info->fullName());
        return schema;
    }

    static Json ReferenceSchema()
    {
        // Each object form admits its one key and nothing else, so an entry with both "ref" and
        // "asset" fits none of the choices. Ids start at 0.
        return {{"description", "none, an object of this file by id, or an asset by resource path"},
                {"anyOf", Json::array({{{"type", "null"}},
                                       {{"type", "object"},
                                        {"properties", {{"ref", {{"type", "integer"}, {"minimum", 0}}}}},
                                        {"required", Json::array({"ref"})},
                                        {"additionalProperties", false}},
                                       {{"type", "object"},
                                        {"properties", {{"asset", {{"type", "string"}}}}},
                                        {"required", Json::array({"asset"})},
                                        {"additionalProperties", false}}})}};
    }

    static Json BoundEventSchema()
    {
        // No key is required, so a call may leave out what it does not need. The argument may take
        // every JSON type except an array.
        Json call = {{"type", "object"},
                     {"properties",
                      {{"target", {{"$ref", Ref("reference")}}},
                       {"component", {{"type", "string"}}},
                       {"method", {{"type", "string"}}},
                       {"argument", {{"type", Json::array({"null", "boolean", "number", "string", "object"})}}}}},
                     {"additionalProperties", false}};
        return {{"description", "calls made in order when the event fires"}, {"type", "array"}, {"items", call}};
    }

    const Engine::TypeRegistry& m_registry;
    Json m_defs = Json::object();
    // Holds keys such as "enum:<name>" for definitions already begun, those still being built
    // included. The prefix keeps classes, records and enumerations of the same name apart in this
    // set.
    std::set<std::string> m_defined;
};

/// A {"type": <class>, "fields": {...}} entry whose fields follow the class named.
Json TypedEntry(SchemaBuilder& builder, const Engine::TypeRegistry& registry, const Engine::TypeInfo* base, bool withId)
{
    // Names and cases are filled in one loop, so each name the "type" list accepts has a case that
    // sets its fields.
    Json names = Json::array();
    Json cases = Json::array();
    for (const auto& type : registry.types()) {
        if (!type->creatable() || !type->IsA(base))
            continue;
        Json own = NamesOf(*type, registry);
        for (const Json& name : own)
            names.push_back(name);
        // Works like the cases in EmbeddedSettings, with "required" again keeping an entry without
        // a type from matching. ClassFields also defines the class as a side effect, so walking
        // the registry here fills "$defs" with every class that may be named.
        cases.push_back({{"if", {{"properties", {{"type", {{"enum", own}}}}}, {"required", Json::array({"type"})}}},
                         {"then", {{"properties", {{"fields", builder.ClassFields(*type)}}}}}});
    }
    // "fields" is held to being an object here and narrowed by the matching case. It must be
    // listed even so, because "additionalProperties" looks just at the properties beside it and
    // not at those inside "allOf".
    Json properties = {{"type", {{"enum", names}}}, {"fields", {{"type", "object"}}}};
    // Components carry an id that references can use; the entry of an asset file is built without
    // one, and an "id" there is refused.
    if (withId)
        properties["id"] = {{"type", "integer"}, {"minimum", 0}};
    return {{"type", "object"},
            {"properties", std::move(properties)},
            {"required", Json::array({"type"})},
            {"additionalProperties", false},
            {"allOf", std::move(cases)}};
}

void AddObjectDefs(SchemaBuilder& builder, const Engine::TypeRegistry& registry)
{
    const Engine::TypeInfo* gameObject = registry.Find<Engine::GameObject>();
    builder.defs()["component"] = TypedEntry(builder, registry, registry.Find<Engine::Component>(), true);
    // The children refer back to this same definition, so one entry describes a tree of every
    // depth. If GameObject is not registered, "fields" may be any object.
    builder.defs()["object"] = {{"type", "object"},
                                {"properties",
                                 {{"id", {{"type", "integer"}, {"minimum", 0}}},
                                  {"fields", gameObject ? builder.ClassFields(*gameObject) : Json{{"type", "object"}}},
                                  {"components", {{"type", "array"}, {"items", {{"$ref", Ref("component")}}}}},
                                  {"children", {{"type", "array"}, {"items", {{"$ref", Ref("object")}}}}}}},
                                {"additionalProperties", false}};
}

// Both bounds are inclusive: (2, 2) demands exactly two numbers, and (3, 4) takes three or four.
Json NumberArray(size_t minItems, size_t maxItems)
{
    return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", minItems}, {"maxItems", maxItems}};
}

Json MaterialSchema()
{
    // A vector is written as [x, y] or as an object with both keys; an object with just "x" is
    // refused.
    const Json vector2 = {
        {"anyOf", Json::array({NumberArray(2, 2),
                               {{"type", "object"},
                                {"properties", {{"x", {{"type", "number"}}}, {"y", {{"type", "number"}}}}},
                                {"required", Json::array({"x", "y"})},
                                {"additionalProperties", false}}})}};
    // The array form needs at least three numbers and may have a fourth. The object form requires
    // none of its keys, so {"r": 1} passes.
    const Json colour = {{"anyOf", Json::array({NumberArray(3, 4),
                                                {{"type", "object"},
                                                 {"properties",
                                                  {{"r", {{"type", "number"}}},
                                                   {"g", {{"type", "number"}}},
                                                   {"b", {{"type", "number"}}},
                                                   {"a", {{"type", "number"}}}}},
                                                 {"additionalProperties", false}}})}};
    const Json texture = {{"type", "object"},
                          {"properties", {{"texture", {{"type", "string"}}}, {"offset", vector2}, {"scale", vector2}}},
                          {"additionalProperties", false}};
    // In "textures", "colors" and "floats" the keys are free: "additionalProperties" holds a
    // schema there instead of false, so an entry may have any name but its value must fit. No key
    // is required at the top, so an empty object is valid.
    return {{"type", "object"},
            {"properties",
             {{"shader", {{"type", "string"}, {"default", "Standard"}}},
              {"color", colour},
              {"texture", {{"type", "string"}, {"description", "resource path of a .png"}}},
              {"textureOffset", vector2},
              {"textureScale", vector2},
              {"textures", {{"type", "object"}, {"additionalProperties", texture}}},
              {"colors", {{"type", "object"}, {"additionalProperties", colour}}},
              {"floats", {{"type", "object"}, {"additionalProperties", {{"type", "number"}}}}}}},
            {"additionalProperties", false}};
}

Json ControllerSchema()
{
    // The parts are built from the inside out and copied into the larger ones that use them. The
    // result thus holds no "$ref", and WriteSchema can return it without "$defs".
    const Json name = {{"type", "string"}};
    const Json parameter = {{"type", "object"},
                            {"properties",
                             {{"name", name},
                              {"type", {{"enum", Json::array({"Float", "Int", "Bool", "Trigger"})}}},
                              {"default", {{"type", Json::array({"number", "boolean"})}}}}},
                            {"required", Json::array({"name", "type"})},
                            {"additionalProperties", false}};
    // Just the function is required; an event without a time or an argument is valid.
    const Json event = {{"type", "object"},
                        {"properties",
                         {{"time", {{"type", "number"}}},
                          {"function", name},
                          {"argument", {{"type", Json::array({"boolean", "number", "string"})}}}}},
                        {"required", Json::array({"function"})},
                        {"additionalProperties", false}};
    const Json state = {{"type", "object"},
                        {"properties",
                         {{"name", name},
                          {"length", {{"type", "number"}}},
                          {"loop", {{"type", "boolean"}}},
                          {"speed", {{"type", "number"}}},
                          {"events", {{"type", "array"}, {"items", event}}}}},
                        {"required", Json::array({"name"})},
                        {"additionalProperties", false}};
    // The threshold is optional for each mode, so the schema does not tie it to the comparisons
    // that use a number.
    const Json condition = {
        {"type", "object"},
        {"properties",
         {{"parameter", name},
          {"mode", {{"enum", Json::array({"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"})}}},
          {"threshold", {{"type", "number"}}}}},
        {"required", Json::array({"parameter", "mode"})},
        {"additionalProperties", false}};
    // "from" and "to" need only be texts. A schema like this cannot test whether a state of that
    // name is in the list.
    const Json transition = {{"type", "object"},
                             {"properties",
                              {{"from", name},
                               {"to", name},
                               {"hasExitTime", {{"type", "boolean"}}},
                               {"exitTime", {{"type", "number"}}},
                               {"conditions", {{"type", "array"}, {"items", condition}}}}},
                             {"required", Json::array({"from", "to"})},
                             {"additionalProperties", false}};
    return {{"type", "object"},
            {"properties",
             {{"parameters", {{"type", "array"}, {"items", parameter}}},
              {"defaultState", name},
              {"states", {{"type", "array"}, {"items", state}}},
              {"transitions", {{"type", "array"}, {"items", transition}}}}},
            {"additionalProperties", false}};
}

} // namespace

Json WriteSchema(FileKind kind, const Engine::TypeRegistry& registry)
{
    // Every kind has a row in the table, so the last return just gives the lambda a value on each
    // path.
    const FileKindInfo info = [kind] {
        for (const FileKindInfo& k : FileKinds())
            if (k.kind == kind)
                return k;
        return FileKinds().front();
    }();
    // For a scene this gives the id "scene.schema.json" and the title "scene file (.scene.json)".
    Json schema = {{"$schema", kDraft},
                   {"$id", fmt::format("{}.schema.json", info.name)},
                   {"title", fmt::format("{} file ({})", info.name, info.extension)}};
    SchemaBuilder builder(registry);
    switch (kind) {
    case FileKind::Scene:
        AddObjectDefs(builder, registry);
        schema["type"] = "object";
        // "objects" is not required, so a scene file without it still fits; a prefab, by contrast,
        // must have its "root".
        schema["properties"] = {{"objects", {{"type", "array"}, {"items", {{"$ref", Ref("object")}}}}}};
        schema["additionalProperties"] = false;
        break;
    case FileKind::Prefab:
        AddObjectDefs(builder, registry);
        schema["type"] = "object";
        schema["properties"] = {{"root", {{"$ref", Ref("object")}}}};
        schema["required"] = Json::array({"root"});
        schema["additionalProperties"] = false;
        break;
    case FileKind::Asset: {
        Json entry = TypedEntry(builder, registry, registry.Find<Engine::ScriptableObject>(), false);
        // Copied key by key so that the document itself becomes the typed entry and keeps the
        // heading already written. Assigning the whole entry would lose "$schema", "$id" and
        // "title".
        for (auto& [key, value] : entry.items())
            schema[key] = value;
        break;
    }
    case FileKind::Material:
    case FileKind::Controller: {
        const Json format = kind == FileKind::Material ? MaterialSchema() : ControllerSchema();
        for (const auto& [key, value] : format.items())
            schema[key] = value;
        // Leaves before "$defs" is added, since these formats do not use the builder's
        // definitions.
        return schema;
    }
    case FileKind::LocalisationTable:
        // A table is CSV and not JSON, so the heading is all there is to write.
        return schema;
    }
    // Has to come after the switch: the calls above add definitions up to their end, and moving
    // them earlier would leave references without a target.
    schema["$defs"] = std::move(builder.defs());
    return schema;
}

} // namespace Tools
