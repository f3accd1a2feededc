#pragma once
// Reads scenes (".scene.json"), object templates (".prefab.json") and configuration assets
// (".asset.json") into live objects.
//
// Scene and template format:
//
//   scene      {"objects": [<object>, ...]}                          the roots, in order
//   template   {"root": <object>}
//   object     {"id": 1,
//               "fields": {"name": "Player", "tag": "Player", "layer": 0, "active": true},
//               "components": [<component>, ...],
//               "children": [<object>, ...]}
//   component  {"type": "Engine.Transform", "id": 2, "fields": {"localPosition": [0.0, 1.0, 0.0]}}
//   asset      {"type": "<class>", "fields": {...}}
//
// - JSON keys inside "fields" are the registered field names exactly.
// - "id" is a file-local number, needed only on objects or components that a field refers to
//   ({"ref": 2}); any distinct non-negative integers do. Assets are referred to by resource path
//   ({"asset": "Prefabs/Coin"}); none is null.
// - Component types are registry names (the full dotted name; a unique short name is accepted).
//   The transform is the component of type Engine.Transform (or one derived from it); when left
//   out the object keeps a default one.
// - A component type the registry does not know is reported and kept as a placeholder that saves
//   back unchanged.
// - Every key but "type" (of components and assets) may be left out.
//
// Loading is phased: 1. every object and component is created, 2. fields are set (references
// resolve against the objects of phase 1 and against the resources folder), 3. lifecycle: for a
// scene or a copy, Awake for all, then OnEnable (the runtime's batch); templates get none.
//
// Bad input never stops the load: each unknown type, unknown field, value of the wrong JSON
// type, dangling reference or reference of the wrong kind is logged once, naming the file and
// the JSON path of the value, and that value is skipped. A text that is not JSON logs the parse
// error with line and column, and nothing is loaded.
//
// Files are parsed into a JsonDocument and read through views of it (ParseDocument and the
// JsonView overloads); the Engine::Json overloads read a copy of the document's text the same way.

#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/JsonView.h"
#include "Engine/Reflection/ReadContext.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Object;
class Scene;

class SceneReader {
public:
    /// Parses `text`; on a syntax error logs "<file>: parse error at line L, column C: ..." and
    /// returns none.
    static std::optional<Json> Parse(std::string_view text, const std::string& file);
    /// The same for reading: the document the JsonView overloads below take. Logs as Parse does
    /// (the same messages) and refuses the same texts.
    static std::optional<JsonDocument> ParseDocument(std::string_view text, const std::string& file);

    /// Adds the scene document's objects as roots of `scene`. False when the document has no
    /// usable shape at all (logged); per-value problems are logged and skipped.
    static bool ReadScene(const JsonView& document, Scene& scene, ReadContext& ctx);
    static bool ReadScene(const Json& document, Scene& scene, ReadContext& ctx);
    /// Called with the new object before its fields are read, so that references back to the
    /// file being loaded (an asset that refers to itself through another) can find it.
    using CreatedCallback = std::function<void(Object&)>;

    /// Builds a template document's root object at the root of `holder` (normally the runtime's
    /// template scene, where it gets no lifecycle calls). None when there is no usable root.
    static GameObject* ReadPrefab(const JsonView& document, Scene& holder, ReadContext& ctx,
                                  const CreatedCallback& created = {});
    static GameObject* ReadPrefab(const Json& document, Scene& holder, ReadContext& ctx,
                                  const CreatedCallback& created = {});
    /// Creates the configuration asset a document describes; none (logged) when its type is
    /// unknown or not a ScriptableObject.
    static std::unique_ptr<Object> ReadAsset(const JsonView& document, ReadContext& ctx,
                                             const CreatedCallback& created = {});
    static std::unique_ptr<Object> ReadAsset(const Json& document, ReadContext& ctx,
                                             const CreatedCallback& created = {});
};

} // namespace Engine
