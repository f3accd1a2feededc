#pragma once
// The resources folder: one logical folder merged from several roots, searched in order (the
// game's own before the framework's). Paths have no extension and use "/" or "\"; a path that
// would leave the roots (".." or absolute) is refused. What is loaded is cached per runtime.
//
// File kinds come from a loader table keyed by extension:
//   ".prefab.json"           object template (a GameObject kept out of every scene)
//   ".asset.json"            configuration asset (a ScriptableObject)
//   ".json", ".txt", ".csv"  TextAsset
// Subsystems add their own kinds (images, sounds, meshes) with AddLoader, at start-up of each
// runtime, after Install.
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

class Resources {
public:
    /// Reads one file. `file` is the full path, `resourcePath` the logical path with extension
    /// (for messages). Returns the object made (owned by the runtime, or by the template store
    /// for game objects), or none after logging why.
    using LoadFunction = std::function<Object*(const std::string& file, const std::string& resourcePath)>;
    struct Loader {
        std::string extension; ///< with the leading dot: ".png", ".prefab.json"
        const std::type_info* produces; ///< the class of what it returns (for skipping by type)
        LoadFunction load;
    };

    /// Hooks the resources folder into every runtime from now on (scene loading by name, per
    /// runtime reset of roots, loaders and cache), the current one included. Idempotent.
    static void Install();

    /// App/Resources, then Brantel/Resources, under the source tree.
    static std::vector<std::string> DefaultRoots();
    static const std::vector<std::string>& roots();
    /// Replaces the roots (tests, installed builds) and empties the cache.
    static void SetRoots(std::vector<std::string> roots);

    /// Adds a file kind, or replaces the loader of that extension and produced class. One
    /// extension may have loaders for several classes (a ".csv" as text or as a table): the
    /// wanted class picks. Earlier loaders are tried first.
    static void AddLoader(Loader loader);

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
