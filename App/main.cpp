// The colouring toy's program. Until the game's scenes are wired in, it runs a small headless
// scene: a few spinning objects, one of them blinking from a routine, for a number of frames.
//
//   colour-toy [--headless] [--frames N]

#include "Engine/Core/Application.h"
#include "Engine/Core/Coroutine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

/// Turns its object about the vertical axis at a fixed speed.
class Spinner : public Engine::MonoBehaviour {
public:
    float degreesPerSecond = 90.0f;
    void Update() override { transform()->Rotate(Engine::Vector3(0, degreesPerSecond * Engine::Time::deltaTime(), 0)); }
};

/// Shows and hides a child object every half second of game time.
class Blinker : public Engine::MonoBehaviour {
public:
    int32_t toggles = 0;
    void Start() override { StartCoroutine(Blink()); }

private:
    Engine::Coroutine Blink()
    {
        Engine::GameObject* light = transform()->Find("Light")->gameObject();
        while (true) {
            co_await Engine::WaitForSeconds(0.5f);
            light->SetActive(!light->activeSelf());
            ++toggles;
        }
    }
};

struct Options {
    int32_t frames = 300;
    bool headless = true; // the only mode so far
};

/// Reads the command line; prints the problem and returns false on anything it does not know.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (i + 1 == argc) {
                std::fprintf(stderr, "colour-toy: --frames needs a number of frames\n");
                return false;
            }
            const std::string_view value = argv[++i];
            int32_t frames = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                std::fprintf(stderr, "colour-toy: --frames needs a whole number of at least 0, not '%.*s'\n",
                             static_cast<int>(value.size()), value.data());
                return false;
            }
            options.frames = frames;
        } else {
            std::fprintf(stderr, "colour-toy: unknown option '%.*s'\nusage: colour-toy [--headless] [--frames N]\n",
                         static_cast<int>(arg.size()), arg.data());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;

    Engine::Runtime runtime;
    Engine::Application::SetHeadless(options.headless);

    std::vector<Spinner*> spinners;
    for (int32_t i = 0; i < 3; ++i) {
        Engine::GameObject* model = Engine::GameObject::Create(fmt::format("Model{}", i));
        model->transform()->SetPosition(Engine::Vector3(static_cast<float>(i) * 2.0f, 0, 0));
        Spinner* spinner = model->AddComponent<Spinner>();
        spinner->degreesPerSecond = 45.0f * static_cast<float>(i + 1);
        spinners.push_back(spinner);
    }
    Engine::GameObject* lamp = Engine::GameObject::Create("Lamp");
    Engine::GameObject::Create("Light", lamp->transform());
    Blinker* blinker = lamp->AddComponent<Blinker>();

    for (int32_t frame = 0; frame < options.frames && !Engine::Application::quitRequested(); ++frame)
        runtime.Step(kFrameTime);

    Engine::Log::Message(fmt::format("colour-toy: {} frames, {:.2f} s of game time", Engine::Time::frameCount(),
                                     Engine::Time::time()));
    for (const Spinner* spinner : spinners) {
        const Engine::Vector3 angles = spinner->transform()->eulerAngles();
        Engine::Log::Message(fmt::format("  {} turned to {:.1f} degrees", spinner->gameObject()->name(), angles.y));
    }
    Engine::Log::Message(fmt::format("  Lamp light toggled {} times", blinker->toggles));
    return 0;
}
