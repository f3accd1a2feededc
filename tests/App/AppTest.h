#pragma once
// Fixture of the game's component tests: the headless runtime with the framework's and the game's
// types registered, the game's resources roots as its program sets them, a 1280x720 screen seen by an orthographic main camera at z = -10 (72 pixels per world unit,
// the world origin at the screen centre) and scripted input.

#include "App/AppResources.h"
#include "App/AppTypes.h"
#include "Brantel/BrantelTypes.h"
#include "Brantel/FrameworkResources.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

class AppTest : public Testing::EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 72;
    static constexpr Engine::Vector2 kCentre{640, 360};

    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::TypeRegistry::Current().RegisterLibrary("App", &RegisterAppTypes);
        Engine::Resources::SetRoots({AppResourcesRoot(), Brantel::FrameworkResourcesRoot()});
        Engine::Screen::SetSize(1280, 720);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        input = &ScriptInput();
    }

    /// A material kept alive by the runtime.
    Engine::Material* MakeMaterial(const std::string& name, Engine::Color color = Engine::Color::white())
    {
        auto material = std::make_unique<Engine::Material>();
        material->SetName(name);
        material->SetColor(color);
        return static_cast<Engine::Material*>(runtime().AdoptObject(std::move(material)));
    }
    std::vector<Engine::Ref<Engine::Material>> MakeMaterials(int count, const std::string& prefix = "M")
    {
        std::vector<Engine::Ref<Engine::Material>> out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(
                MakeMaterial(prefix + std::to_string(i), Engine::Color(static_cast<float>(i) / 100.0f, 0, 0, 1)));
        return out;
    }

    /// A unit cube with a shape and a renderer drawing `first`, at `position`.
    Engine::GameObject* Part(const std::string& name, Engine::Vector3 position, Engine::Material* first = nullptr)
    {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(first);
        go->AddComponent<Engine::BoxCollider>();
        return go;
    }

    /// The screen point of a world point on the z = 0 plane.
    static Engine::Vector2 ScreenOf(Engine::Vector3 world)
    {
        return {kCentre.x + world.x * kPixelsPerUnit, kCentre.y + world.y * kPixelsPerUnit};
    }

    Engine::Camera* camera = nullptr;
    Engine::ScriptedInput* input = nullptr;
};
