#pragma once
// JSON Schemas (draft 2020-12) of the resources folder's JSON files, written from the type
// registry: every class with its fields, each field's type, enumerations with their names and
// numbers, and defaults, so that an editor can complete and check the files a designer writes.
// Materials and animator controllers have fixed formats and get fixed schemas.

#include "Engine/Reflection/Json.h"
#include "tools/ResourceValidator/FileKinds.h"

namespace Engine {
class TypeRegistry;
}

namespace Tools {

/// The schema of one JSON file kind (not LocalisationTable).
Engine::Json WriteSchema(FileKind kind, const Engine::TypeRegistry& registry);

} // namespace Tools
