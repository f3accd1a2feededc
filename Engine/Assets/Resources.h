#pragma once
// The resources folder: one logical folder merged from several roots, searched in order. The
// engine has none of its own: each program sets its roots (a game's own before the framework's).
// Paths have no extension and use "/" or "\"; a path that would leave the roots (".." or
// absolute) is refused. What is loaded is cached per runtime.
//
// File kinds are the loaders of the current type registry, keyed by extension and produced
// class; each library adds its own with its classes (TypeRegistry::AddLoader). The engine's:
//   ".prefab.json"            object template (a GameObject kept out of every scene)
//   ".asset.json"             configuration asset (a ScriptableObject)
//   ".json", ".txt", ".csv"   TextAsset
//   ".wav", ".ogg"            AudioClip
//   ".png"                    Sprite (its Texture2D is sprite->texture())
//   ".material.json"          Material
//   ".gltf", ".glb"           Mesh
//   ".controller.json"        AnimatorController
//
// Scenes: SceneManager::LoadScene(name) reads "<name>.scene.json", else
// "Scenes/<name>.scene.json", in each root in turn (the first root that has either wins).

#include "Engine/Core/Object.h"
#include "Engine/Reflection/ReadContext.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;

// The whole of a file's bytes; false when it cannot be opened.
bool ReadWholeFile(const std::string& file, std::string& out);

class Resources {
public:
    /// Hooks the resources folder into every runtime from now on (scene loading by name, per
    /// runtime reset of roots and cache), the current one included. Idempotent.
    static void Install();

    /// The roots, searched in order; none until the program sets them.
    static const std::vector<std::string>& roots();
    /// Replaces the roots and empties the cache.
    static void SetRoots(std::vector<std::string> roots);

    /// For a loader whose file can refer back to itself: caches `object` as the file being read
    /// before its fields are, so such references resolve to it instead of recursing.
    static void CacheWhileLoading(Object& object);

    /// The first object of type T at `path` (without extension), or none (quietly: callers probe
    /// variants and fallbacks). A path that leaves the roots is refused with an error. Cached.
    template <class T>
    static T* Load(std::string_view path)
    {
        return dynamic_cast<T*>(LoadObject(path, typeid(T), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    }
    /// Untyped form: the first object at `path` that `accepts` takes. With `why`, failures are
    /// described there instead of being logged (a file reader reports them with its own context).
    static Object* LoadObject(std::string_view path, const std::type_info& type,
                              const std::function<bool(Object*)>& accepts, std::string* why = nullptr);

    /// The resource path an object was loaded from ("Prefabs/Coin"), if it was.
    static std::optional<std::string> PathOf(const Object* object);

    /// A read context named `file` whose asset references resolve through this folder.
    static ReadContext MakeReadContext(const std::string& file);
    /// Reads the scene file at `path` (named `file` in messages) into `into`; false when it
    /// cannot be read or parsed (logged).
    static bool ReadSceneFile(const std::string& path, const std::string& file, Scene& into);

    /// "Menu" -> false and logged when no root has the scene; parse errors are logged too.
    static bool LoadScene(const std::string& name, Scene& into);

    /// Normalises a resource path ("a\\b//c" -> "a/b/c"); none when it leaves the roots.
    static std::optional<std::string> Normalise(std::string_view path);

    /// Forgets cached objects (they stay alive until destroyed).
    static void ClearCache();
};

} // namespace Engine
