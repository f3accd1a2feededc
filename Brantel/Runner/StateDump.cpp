/*
 * Walks the current runtime and its loaded scenes into one JSON value, then hands that value to
 * the game's extension. Objects end up in a single flat list, where the path tells the place of
 * each in the hierarchy. Writing to a file is a thin layer over the capture, so both give the same
 * content.
 */
#include "Brantel/Runner/StateDump.h"

#include "Brantel/Runner/SceneLoadNotice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Renderer.h"

#include <fmt/format.h>

#include <fstream>

namespace Brantel::Runner {

namespace {

nlohmann::json Vector(Engine::Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json Colour(Engine::Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

// Adds the object first and then its children, depth first, so a parent stands ahead of its
// descendants in `out`. Inactive objects are walked like the others; the two active entries tell
// them apart.
void AddObject(const Engine::GameObject& go, nlohmann::json& out)
{
    nlohmann::json entry;
    entry["path"] = go.GetPath();
    entry["activeSelf"] = go.activeSelf();
    entry["activeInHierarchy"] = go.activeInHierarchy();
    entry["position"] = Vector(go.transform()->position());
    entry["eulerAngles"] = Vector(go.transform()->eulerAngles());
    nlohmann::json renderers = nlohmann::json::array();
    for (const Engine::Renderer* renderer : go.GetComponents<Engine::Renderer>()) {
        nlohmann::json materials = nlohmann::json::array();
        for (const Engine::Material* material : renderer->sharedMaterials()) {
            // An empty material slot is written as null and not skipped, so positions in the list
            // still match the renderer's slots.
            if (!material) {
                materials.push_back(nullptr);
                continue;
            }
            // The JSON library reads a braced list of pairs that start with a string as an object,
            // so this becomes {"name": ..., "color": [r, g, b, a]}.
            materials.push_back({{"name", material->name()}, {"color", Colour(material->color())}});
        }
        renderers.push_back({{"enabled", renderer->enabled()}, {"materials", materials}});
    }
    entry["renderers"] = renderers;
    out.push_back(std::move(entry));
    for (int32_t i = 0; i < go.transform()->childCount(); ++i)
        AddObject(*go.transform()->GetChild(i)->gameObject(), out);
}

} // namespace

nlohmann::json StateDump::Capture(const Extension& extension)
{
    nlohmann::json dump;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // Without a runtime the result is JSON null, and the extension is not called.
    if (!runtime)
        return dump;
    dump["activeScene"] = runtime->activeScene().name();
    dump["frameCount"] = runtime->frameCount();
    dump["gameTime"] = runtime->gameTime();
    dump["audioPaused"] = Engine::AudioListener::pause();
    // The key is there only while a failed load is remembered, so its absence means that no
    // problem stands.
    if (const auto& problem = SceneLoadNotice::last())
        dump["sceneLoadProblem"] = {
            {"scene", problem->scene}, {"notice", SceneLoadNotice::Headline(*problem)}, {"cause", problem->cause}};
    nlohmann::json objects = nlohmann::json::array();
    for (Engine::Scene* scene : runtime->loadedScenes())
        for (const Engine::GameObject* root : scene->GetRootGameObjects())
            AddObject(*root, objects);
    dump["objects"] = objects;
    // Runs last, so a game's extension can read the shared entries and also replace them by using
    // the same key.
    if (extension)
        extension(dump);
    return dump;
}

bool StateDump::Write(const std::string& path, const Extension& extension)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // When the file did not open, nothing is captured and the extension does not run; the failed
    // stream is reported below.
    if (file)
        file << Capture(extension).dump(2) << '\n';
    if (!file) {
        Engine::Log::Error(fmt::format("Could not write the state dump to '{}'", path));
        return false;
    }
    return true;
}

} // namespace Brantel::Runner
