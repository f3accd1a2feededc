/*
 * Finds, loads and remembers objects by resource path, and reads scenes by name. LoadObject is the
 * centre: it normalises the path, goes through the roots and the registry's loaders, answers from
 * the cache where it can and otherwise runs a loader. That loader may call back into LoadObject
 * for the assets its file refers to, so the files in progress are kept on a stack. Roots, cache
 * and stack live in one shared state, which Install and SetRoots must have prepared before a load
 * can find something.
 */
#include "Engine/Assets/Resources.h"

#include "Engine/Assets/SceneReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::vector<std::string> roots;
    std::unordered_map<std::string, Ref<Object>> cache; // "path|extension"
    // Handle indices can be used again after an object is gone, so the full handle is kept beside
    // the path and compared in PathOf.
    std::unordered_map<uint32_t, std::pair<ObjectHandle, std::string>> paths; // by handle index
    struct InProgress {
        std::string key;
        std::string path;
    };
    std::vector<InProgress> loading; // files being read, innermost last
    bool installed = false; // kept by the reset: once installed, every new runtime has resources
};

void Reset(State& s);

State& S()
{
    static ProcessState<State> state(&Reset);
    return *state;
}

// Could a loader producing `produces` give an object of type `wanted`?
bool MayProduce(const std::type_info& produces, const std::type_info& wanted)
{
    const TypeRegistry& registry = TypeRegistry::Current();
    const TypeInfo* p = registry.Find(produces);
    const TypeInfo* w = registry.Find(wanted);
    if (!p || !w)
        return true; // unknown to the registry: try it and let the cast decide
    // Either direction will do. A loader for ScriptableObject may yield the derived class that is
    // wanted, and a request for a base class is met by a loader of a derived one.
    return p->IsA(w) || w->IsA(p);
}

void Reset(State& s)
{
    // Does nothing until Install has been called. The flag itself is left set, so later resets
    // clear the state and hook up the scene loader again.
    if (!s.installed)
        return;
    s.roots.clear();
    s.cache.clear();
    s.paths.clear();
    s.loading.clear();
    if (Runtime* rt = Runtime::Current())
        rt->SetSceneLoader([](const std::string& name, Scene& into) { return Resources::LoadScene(name, into); });
}

} // namespace

bool ReadWholeFile(const std::string& file, std::string& out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    // An empty file leaves ss empty and still counts as read, so the result is true with an empty
    // text.
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void Resources::Install()
{
    State& s = S();
    s.installed = true;
    Reset(s);
}

const std::vector<std::string>& Resources::roots() { return S().roots; }

void Resources::SetRoots(std::vector<std::string> roots)
{
    S().roots = std::move(roots);
    // Cache keys don't contain the root, so entries found under the old roots would otherwise
    // answer for the new ones.
    ClearCache();
}

void Resources::CacheWhileLoading(Object& object)
{
    State& s = S();
    // Outside a load there is no key to store the object under, so the call has no effect. During
    // nested loads the innermost file is meant, which is the one whose loader is running.
    if (s.loading.empty())
        return;
    s.cache[s.loading.back().key] = Ref<Object>(&object);
    s.paths[object.handle().index] = {object.handle(), s.loading.back().path};
}

void Resources::ClearCache()
{
    S().cache.clear();
    S().paths.clear();
}

std::optional<std::string> Resources::Normalise(std::string_view path)
{
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    // Refuses empty paths, leading slashes (backslashes have been turned already) and drive
    // letters such as "C:".
    if (p.empty() || p.front() == '/' || (p.size() > 1 && p[1] == ':'))
        return std::nullopt;
    std::string out;
    size_t start = 0;
    // Goes through the path segment by segment and drops empty ones and ".": "a//./b/" gives
    // "a/b". A path that has nothing left, such as "./", is refused like one with "..".
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos)
            end = p.size();
        const std::string_view segment(p.data() + start, end - start);
        if (segment == "..")
            return std::nullopt;
        if (!segment.empty() && segment != ".") {
            if (!out.empty())
                out += '/';
            out += segment;
        }
        start = end + 1;
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

Object* Resources::LoadObject(std::string_view path, const std::type_info& type,
                              const std::function<bool(Object*)>& accepts, std::string* why)
{
    // With `why` the message goes to the caller and nothing is logged; without it the message is
    // logged. Both ways return null.
    auto fail = [&](std::string message) -> Object* {
        if (why)
            *why = std::move(message);
        else
            Log::Error(fmt::format("Resources.Load: {}", message));
        return nullptr;
    };
    const std::optional<std::string> normal = Normalise(path);
    if (!normal)
        return fail(fmt::format("path '{}' leaves the resources folder; refused", path));
    State& s = S();
    const TypeRegistry& registry = TypeRegistry::Current();
    bool foundOtherKind = false;
    for (const std::string& root : s.roots) {
        // By index: a loader may register a library, and so more loaders, while it reads.
        for (size_t i = 0; i < registry.loaders().size(); ++i) {
            const ResourceLoader& loader = registry.loaders()[i];
            std::error_code ec;
            if (!MayProduce(*loader.produces, type)) {
                // Such a file is not loaded; it only makes the final message say "not of the
                // requested type" instead of "nothing at".
                foundOtherKind = foundOtherKind || fs::is_regular_file(root + "/" + *normal + loader.extension, ec);
                continue;
            }
            // The produced class is part of the key, so two loaders with the same extension keep
            // separate entries.
            const std::string key = *normal + "|" + loader.extension + "|" + loader.produces->name();
            if (auto it = s.cache.find(key); it != s.cache.end()) {
                if (Object* cached = it->second.get()) {
                    if (accepts(cached))
                        return cached;
                    foundOtherKind = true;
                    continue;
                }
                s.cache.erase(it); // destroyed since: load again
            }
            const std::string resourcePath = *normal + loader.extension;
            const std::string file = root + "/" + resourcePath;
            if (!fs::is_regular_file(file, ec))
                continue;
            // Reached only when the cache had no live entry. The file is thus being read by a
            // loader that has not called CacheWhileLoading, and loading it again would recurse
            // without end.
            if (std::any_of(s.loading.begin(), s.loading.end(),
                            [&key](const State::InProgress& p) { return p.key == key; }))
                return fail(fmt::format("'{}' refers to itself while it loads", resourcePath));
            s.loading.push_back({key, *normal});
            // Taken out before the call: if the load adds loaders, the list may move in memory and
            // `loader` would dangle.
            const ResourceLoader::LoadFunction load = loader.load;
            Object* loaded = load(file, resourcePath);
            s.loading.pop_back();
            // A file that exists but fails to load ends the search, so a broken file is reported
            // and not hidden by one in a later root.
            if (!loaded)
                return fail(fmt::format("'{}' could not be loaded", resourcePath));
            // For a loader that cached its object early this stores the same entry again; for the
            // others it is the first.
            s.cache[key] = Ref<Object>(loaded);
            s.paths[loaded->handle().index] = {loaded->handle(), *normal};
            if (accepts(loaded))
                return loaded;
            foundOtherKind = true;
        }
    }
    // Not being there is an answer, not an error: callers probe variants and fallbacks.
    if (!why)
        return nullptr;
    return fail(foundOtherKind ? fmt::format("'{}' is not of the requested type", *normal)
                               : fmt::format("nothing at '{}'", *normal));
}

std::optional<std::string> Resources::PathOf(const Object* object)
{
    if (!object)
        return std::nullopt;
    auto it = S().paths.find(object->handle().index);
    // A differing handle means that the index now belongs to another object, whose path is not
    // known.
    if (it == S().paths.end() || !(it->second.first == object->handle()))
        return std::nullopt;
    return it->second.second;
}

ReadContext Resources::MakeReadContext(const std::string& file)
{
    ReadContext ctx(file, TypeRegistry::Current());
    ctx.SetAssetLookup([](const std::string& path, const std::function<bool(Object*)>& accepts, std::string& why) {
        // Asks for no particular class, so `accepts` does the choosing. The reason for a failure
        // goes back to the reader, which can add the place in its own file.
        return Resources::LoadObject(path, typeid(Object), accepts, &why);
    });
    return ctx;
}

bool Resources::ReadSceneFile(const std::string& path, const std::string& file, Scene& into)
{
    std::string text;
    if (!ReadWholeFile(path, text)) {
        Log::Error(fmt::format("{}: cannot be read", file));
        return false;
    }
    std::optional<JsonDocument> doc = SceneReader::ParseDocument(text, file);
    if (!doc)
        return false;
    // Set only once the text has been parsed, so an unreadable file leaves the scene's path as it
    // was.
    into.SetPath(file);
    ReadContext ctx = MakeReadContext(file);
    return SceneReader::ReadScene(doc->root(), into, ctx);
}

bool Resources::LoadScene(const std::string& name, Scene& into)
{
    const std::optional<std::string> normal = Normalise(name);
    if (!normal) {
        Log::Error(fmt::format("Scene '{}' cannot be loaded: the name leaves the resources folder", name));
        return false;
    }
    for (const std::string& root : S().roots)
        for (const std::string& candidate : {*normal + ".scene.json", "Scenes/" + *normal + ".scene.json"}) {
            const std::string file = root + "/" + candidate;
            std::error_code ec;
            if (!fs::is_regular_file(file, ec))
                continue;
            // The first file found decides. If it can't be read, the result is false and no
            // further candidate is tried.
            return ReadSceneFile(file, candidate, into);
        }
    Log::Error(fmt::format("Scene '{}' is not in the resources folder", name));
    return false;
}

} // namespace Engine
