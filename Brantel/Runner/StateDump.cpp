#include "Brantel/Runner/StateDump.h"

#include "Brantel/GameStructure/Characters/ObjectModel/CharacterGameItemManager.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/GameStructure/Players/ObjectModel/PlayerGameItemManager.h"
#include "Brantel/GameStructure/Worlds/ObjectModel/WorldGameItemManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/Runner/SceneLoadNotice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

#include <fstream>

namespace Brantel::Runner {

namespace {

nlohmann::json Vector(Engine::Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json Colour(Engine::Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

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
            if (!material) {
                materials.push_back(nullptr);
                continue;
            }
            materials.push_back({{"name", material->name()}, {"color", Colour(material->color())}});
        }
        renderers.push_back({{"enabled", renderer->enabled()}, {"materials", materials}});
    }
    entry["renderers"] = renderers;
    if (const auto* text = go.GetComponent<Engine::Text>())
        entry["text"] = text->text();
    out.push_back(std::move(entry));
    for (int32_t i = 0; i < go.transform()->childCount(); ++i)
        AddObject(*go.transform()->GetChild(i)->gameObject(), out);
}

template <class TItem>
nlohmann::json Item(const TItem& item, const TItem* selected)
{
    return {{"number", item.Number()},
            {"unlocked", item.IsUnlocked()},
            {"selected", &item == selected},
            {"highScore", item.HighScore()},
            {"valueToUnlock", item.ValueToUnlock}};
}

template <class TManager>
nlohmann::json Items(const TManager* manager)
{
    nlohmann::json items = nlohmann::json::array();
    if (!manager)
        return items;
    for (const auto* item : manager->Items()) {
        nlohmann::json entry = Item(*item, manager->Selected());
        if constexpr (requires { item->StarsWon(); })
            entry["starsWon"] = item->StarsWon();
        items.push_back(std::move(entry));
    }
    return items;
}

// The framework's game model: what the player has, what is unlocked and won, and where the level
// in play stands, so a run can be checked on its progress and not only on its objects.
nlohmann::json GameState(const GameStructure::GameManager& game)
{
    nlohmann::json state;
    state["timesLevelsPlayed"] = game.TimesLevelsPlayed();
    if (const auto& language = Localisation::GlobalLocalisation::Language())
        state["language"] = *language;
    state["timesPlayedForRatingPrompt"] = game.TimesPlayedForRatingPrompt();
    if (const auto* player = game.Player())
        state["player"] = {{"number", player->Number()},
                           {"coins", player->Coins()},
                           {"score", player->Score()},
                           {"lives", player->Lives()},
                           {"health", player->Health()}};
    nlohmann::json worlds = nlohmann::json::array();
    if (const auto* manager = game.Worlds())
        for (const auto* world : manager->Items()) {
            nlohmann::json entry = Item(*world, manager->Selected());
            entry["levels"] = Items(world->Levels());
            worlds.push_back(std::move(entry));
        }
    state["worlds"] = worlds;
    state["levels"] = Items(game.Levels());
    state["characters"] = Items(game.Characters());
    if (const auto* level = GameStructure::Levels::LevelManager::Instance()) {
        nlohmann::json entry = {{"started", level->IsLevelStarted()},
                                {"finished", level->IsLevelFinished()},
                                {"paused", level->IsLevelPaused()},
                                {"secondsRunning", level->SecondsRunning()}};
        if (const auto* played = level->Level())
            entry.update({{"level", played->Number()},
                          {"coins", played->Coins()},
                          {"score", played->Score()},
                          {"starsWon", played->StarsWon()}});
        state["levelManager"] = entry;
    }
    return state;
}

} // namespace

nlohmann::json StateDump::Capture(const Extension& extension)
{
    nlohmann::json dump;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime)
        return dump;
    dump["activeScene"] = runtime->activeScene().name();
    dump["frameCount"] = runtime->frameCount();
    dump["gameTime"] = runtime->gameTime();
    dump["audioPaused"] = Engine::AudioListener::pause();
    if (const auto& problem = SceneLoadNotice::last())
        dump["sceneLoadProblem"] = {
            {"scene", problem->scene}, {"notice", SceneLoadNotice::Headline(*problem)}, {"cause", problem->cause}};
    nlohmann::json objects = nlohmann::json::array();
    for (Engine::Scene* scene : runtime->loadedScenes())
        for (const Engine::GameObject* root : scene->GetRootGameObjects())
            AddObject(*root, objects);
    dump["objects"] = objects;
    if (const auto* game = GameStructure::GameManager::Instance())
        dump["game"] = GameState(*game);
    dump["timeScale"] = Engine::Time::timeScale();
    if (extension)
        extension(dump);
    return dump;
}

bool StateDump::Write(const std::string& path, const Extension& extension)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file << Capture(extension).dump(2) << '\n';
    if (!file) {
        Engine::Log::Error(fmt::format("Could not write the state dump to '{}'", path));
        return false;
    }
    return true;
}

} // namespace Brantel::Runner
