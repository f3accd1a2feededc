/*
 * Turns files of the resources folder into live objects and registers the functions that do it.
 * The three loaders share one pattern: they need a running Runtime, read the whole file, build the
 * object and return null if a step fails. Templates are built in the runtime's template scene,
 * while assets and texts are handed over to the runtime. The two JSON kinds are cached before
 * their fields are read, so a file can refer back to itself.
 */
#include "Engine/Assets/AssetTypes.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/SceneReader.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
namespace {

std::string LastSegment(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Object* LoadPrefab(const std::string& file, const std::string& resourcePath)
{
    Runtime* rt = Runtime::Current();
    std::string text;
    if (!rt || !ReadWholeFile(file, text))
        return nullptr;
    std::optional<JsonDocument> doc = SceneReader::ParseDocument(text, resourcePath);
    if (!doc)
        return nullptr;
    ReadContext ctx = Resources::MakeReadContext(resourcePath);
    return SceneReader::ReadPrefab(doc->root(), rt->templateScene(), ctx, &Resources::CacheWhileLoading);
}

Object* LoadAsset(const std::string& file, const std::string& resourcePath)
{
    Runtime* rt = Runtime::Current();
    std::string text;
    if (!rt || !ReadWholeFile(file, text))
        return nullptr;
    std::optional<JsonDocument> doc = SceneReader::ParseDocument(text, resourcePath);
    if (!doc)
        return nullptr;
    ReadContext ctx = Resources::MakeReadContext(resourcePath);
    std::string name = LastSegment(resourcePath);
    // Needs a path that ends in this extension, or the subtraction could wrap: "Coin.asset.json"
    // has 15 characters, less 11 leaves "Coin".
    name.resize(name.size() - std::string_view(".asset.json").size());
    // The callback runs between creation and the reading of the fields, so a field that names this
    // same file finds the object in the cache.
    std::unique_ptr<Object> asset = SceneReader::ReadAsset(doc->root(), ctx, [&name](Object& created) {
        created.SetName(name);
        Resources::CacheWhileLoading(created);
    });
    if (!asset)
        return nullptr;
    return rt->AdoptObject(std::move(asset));
}

Object* LoadText(const std::string& file, const std::string& resourcePath)
{
    Runtime* rt = Runtime::Current();
    std::string text;
    if (!rt || !ReadWholeFile(file, text))
        return nullptr;
    auto asset = std::make_unique<TextAsset>(std::move(text));
    std::string name = LastSegment(resourcePath);
    // Cuts at the last dot only, so "levels.v2.csv" is named "levels.v2".
    asset->SetName(name.substr(0, name.rfind('.')));
    // The object is made directly and not through a TypeInfo, so its type is set by hand.
    asset->SetTypeInfo(TypeRegistry::Current().Find<TextAsset>());
    return rt->AdoptObject(std::move(asset));
}

} // namespace

void RegisterAssetTypes(TypeRegistry& registry)
{
    ScriptableObject::RegisterType(registry);
    TextAsset::RegisterType(registry);
    // An extension is appended to the requested path, so "Coin" means Coin.prefab.json here and
    // Coin.json for the text loader below.
    registry.AddLoader({".prefab.json", &typeid(GameObject), &LoadPrefab});
    registry.AddLoader({".asset.json", &typeid(ScriptableObject), &LoadAsset});
    for (const char* extension : {".json", ".txt", ".csv"})
        registry.AddLoader({extension, &typeid(TextAsset), &LoadText});
}

} // namespace Engine
