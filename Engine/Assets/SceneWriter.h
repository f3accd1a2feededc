#pragma once
// Writes scenes, object templates and configuration assets in the canonical form of the format
// described in SceneReader.h: ids only on objects that something refers to, numbered 1, 2, ...
// in document order (object, its components, its children); fields that differ from a fresh
// instance, in table order; the transform only when it has something to say; "components" and
// "children" only when not empty. A canonical file read and written again is the same bytes.

#include "Engine/Reflection/Json.h"

#include <string>

namespace Engine {

class GameObject;
class Object;
class Scene;

class SceneWriter {
public:
    /// `file` names the file in warnings (a reference that can be neither a local id nor an
    /// asset path is written as null with a warning).
    static Json SceneToJson(const Scene& scene, const std::string& file);
    static Json PrefabToJson(const GameObject& root, const std::string& file);
    static Json AssetToJson(const Object& asset, const std::string& file);

    /// The same, as canonical text.
    static std::string WriteScene(const Scene& scene, const std::string& file);
    static std::string WritePrefab(const GameObject& root, const std::string& file);
    static std::string WriteAsset(const Object& asset, const std::string& file);
};

} // namespace Engine
