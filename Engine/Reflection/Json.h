#pragma once
// The JSON value type of every file the engine reads and writes. Objects keep their key order so
// that a file saved back lists fields in table order and placeholders come back unchanged.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

/// "null", "boolean", "number", "string", "array" or "object", as error messages name them.
const char* JsonTypeName(const Json& value);

/// Canonical text of a document: two-space indentation; plain values, references ({"ref": 3},
/// {"asset": "path"}) and arrays of those on one line; a final newline. Saving the same document always gives the same bytes.
std::string FormatJson(const Json& value);

/// The JSON number for a float: the shortest decimal that reads back as the same float.
Json FloatToJson(float value);

} // namespace Engine
