/*
 * Stands between the runtime and the resource loader, and keeps the outcome of the latest scene
 * load in one shared state. The loader function writes that state, while the overlay, the runner's
 * error message and the state dump read it. A failure replaces the one before, and a success
 * clears it, which also takes the notice off the screen.
 */
#include "Brantel/Runner/SceneLoadNotice.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Services/ScreenCover.h"
#include "Engine/UI/UISystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brantel::Runner {

namespace {

struct State {
    std::optional<SceneLoadNotice::Problem> last;
    Engine::Services::LabelCache labels;
};

State& S()
{
    static Engine::ProcessState<State> state;
    return *state;
}

double Now()
{
    // Falls back to 0 when no runtime is current.
    Engine::Runtime* rt = Engine::Runtime::Current();
    return rt ? rt->unscaledTime() : 0;
}

bool LoadAndRemember(const std::string& name, Engine::Scene& into)
{
    std::string firstError;
    // Listens to the log only while the scene loads. The first error is kept, since later ones are
    // often its consequences; warnings are passed over. The listener refers to the local
    // `firstError`, so it must be removed before this function returns.
    const int32_t id =
        Engine::Log::Subscribe([&](const std::string& message, const std::string&, Engine::LogType type) {
            if (firstError.empty() && (type == Engine::LogType::Error || type == Engine::LogType::Exception))
                firstError = message;
        });
    const bool ok = Engine::Resources::LoadScene(name, into);
    Engine::Log::Unsubscribe(id);
    if (ok)
        S().last.reset();
    else
        S().last = SceneLoadNotice::Problem{name, firstError.empty() ? "unknown problem" : firstError, Now()};
    return ok;
}

void Draw(Engine::RenderBackend& backend, int32_t width, int32_t height)
{
    if (!S().last)
        return;
    const SceneLoadNotice::Problem& problem = *S().last;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // On a 1280 by 720 screen the box is 900 wide and 115.2 high, with x 190 and y 115.2. The
    // headline gets text size 28 and the cause 17.
    const float boxWidth = std::min(w - 32, 900.0f), boxHeight = std::clamp(h * 0.16f, 90.0f, 130.0f);
    // Above where banners sit, below the scenes' titles and buttons.
    const Engine::Rect box{(w - boxWidth) * 0.5f, std::max(h * 0.16f, 110.0f), boxWidth, boxHeight};
    Engine::Services::LabelledQuads quads;
    const std::string owner = "SceneLoadNotice";
    quads.emplace_back(owner, Engine::Services::ScreenQuad(box, Engine::Color(0.55f, 0.12f, 0.14f, 0.94f)));
    const float line = boxHeight * 0.5f;
    S().labels.AddCentred(quads, owner, SceneLoadNotice::Headline(problem),
                          Engine::Rect{box.x + 16, box.y + line, box.width - 32, line - 6},
                          static_cast<int32_t>(line * 0.5f));
    S().labels.AddCentred(quads, owner, problem.cause, Engine::Rect{box.x + 16, box.y + 6, box.width - 32, line - 6},
                          static_cast<int32_t>(line * 0.3f));
    Engine::UISystem::DrawScreenQuads(backend, width, height, quads);
}

} // namespace

void SceneLoadNotice::Install()
{
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt)
        return;
    // Creates the shared state now, ahead of the first load or draw.
    S();
    rt->SetSceneLoader(&LoadAndRemember);
    Engine::RenderSystem::AddOverlay(200, &Draw);
}

// Refers to the live state, so the next scene load changes or empties what the caller sees; copy
// it to keep it longer.
const std::optional<SceneLoadNotice::Problem>& SceneLoadNotice::last() { return S().last; }

std::string SceneLoadNotice::Headline(const Problem& problem)
{
    return fmt::format("The {} scene could not be opened", problem.scene);
}

} // namespace Brantel::Runner
