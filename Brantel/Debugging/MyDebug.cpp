/*
 * Filters diagnostics by one process-wide level before passing them to the platform log, and draws
 * debug shapes as sets of single lines. The log methods ask Passes, which compares the entry's
 * number with the current level. The shapes all end in the local Line helper, directly or through
 * Outline, so the test for a renderer sits in one place.
 */
#include "Brantel/Debugging/MyDebug.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Text.h"

namespace Brantel::Debugging {

namespace {

// The start value is given explicitly because zero would mean Information, the most talkative
// level.
MyDebug::DebugLevelType& Level()
{
    static Engine::ProcessState<MyDebug::DebugLevelType> level([] { return MyDebug::DebugLevelType::None; });
    return *level;
}

} // namespace

MyDebug::DebugLevelType MyDebug::DebugLevel() { return Level(); }

void MyDebug::SetDebugLevel(DebugLevelType level) { Level() = level; }

void MyDebug::Log(std::string_view message, const Engine::Object* context)
{
    // The level is a numeric threshold. At Warning (1) an Information entry (0) is dropped, while
    // warnings (1) and errors (2) are written; None (99) lies above them all.
    if (Passes(DebugLevelType::Information))
        Engine::Log::Message(message, context);
}

void MyDebug::LogWarning(std::string_view message, const Engine::Object* context)
{
    if (Passes(DebugLevelType::Warning))
        Engine::Log::Warning(message, context);
}

void MyDebug::LogError(std::string_view message, const Engine::Object* context)
{
    if (Passes(DebugLevelType::Error))
        Engine::Log::Error(message, context);
}

// Skips Passes, so the text appears even at level None. Control returns to the caller, which must
// leave its own function if it cannot go on.
void MyDebug::Throw(std::string_view message) { Engine::Log::Warning(message); }

// There is no separate test for an editor; the debug build flag alone decides.
bool MyDebug::IsDebugBuildOrEditor() { return Engine::Application::isDebugBuild(); }

void MyDebug::DebugText(std::string_view text)
{
    if (!IsDebugBuildOrEditor())
        return;
    // Looked up by name on each call with nothing cached, so a replaced scene object is found
    // again. A missing object or widget makes the call do nothing.
    Engine::GameObject* target = Engine::GameObject::Find("DebugText");
    if (auto* widget = target ? target->GetComponent<Engine::Text>() : nullptr)
        widget->SetText(std::string(text));
}

namespace {

void Line(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration)
{
    // Without a renderer there is nothing to draw into.
    if (Engine::RenderSystem* renderer = Engine::RenderSystem::Current())
        renderer->debugLines().Add(start, end, color, duration);
}

void Outline(Engine::Rect rect, float z, Engine::Color color, float duration)
{
    // The corners run around the rectangle so that each line starts where the last one ended. For
    // x from 0 to 4 and y from 0 to 2 they are (0,0), (4,0), (4,2) and (0,2), all at depth z.
    const Engine::Vector3 a{rect.xMin(), rect.yMin(), z}, b{rect.xMax(), rect.yMin(), z};
    const Engine::Vector3 c{rect.xMax(), rect.yMax(), z}, d{rect.xMin(), rect.yMax(), z};
    Line(a, b, color, duration);
    Line(b, c, color, duration);
    Line(c, d, color, duration);
    Line(d, a, color, duration);
}

} // namespace

void MyDebug::DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration)
{
    Line(start, end, color, duration);
}

void MyDebug::DrawRay(Engine::Vector3 start, Engine::Vector3 direction, Engine::Color color, float duration)
{
    // `direction` is an offset and is not normalised: from (1,0,0) with (0,5,0) the line ends at
    // (1,5,0).
    Line(start, start + direction, color, duration);
}

void MyDebug::DrawCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color, float duration)
{
    const Engine::Vector3 h = size * 0.5f;
    // Bits 1, 2 and 4 of the index pick the positive side of x, y and z; corner 5 is thus +x, -y,
    // +z. The loop draws an edge only from the corner whose bit is clear, so the edge between 1
    // and 5 appears once, at i = 1.
    auto corner = [&](int i) {
        return center + Engine::Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // The twelve edges join corners that differ in exactly one axis bit.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                Line(corner(i), corner(i | bit), color, duration);
}

void MyDebug::DrawRect(Engine::Rect rect, Engine::Color color, float duration) { Outline(rect, 0, color, duration); }

void MyDebug::DrawPoint(Engine::Vector3 position, Engine::Color color, float scale, float duration)
{
    // `scale` is the full length of each of the three crossing lines: with 1 they reach 0.5 to
    // either side of the position.
    const float h = scale * 0.5f;
    Line(position - Engine::Vector3(h, 0, 0), position + Engine::Vector3(h, 0, 0), color, duration);
    Line(position - Engine::Vector3(0, h, 0), position + Engine::Vector3(0, h, 0), color, duration);
    Line(position - Engine::Vector3(0, 0, h), position + Engine::Vector3(0, 0, h), color, duration);
}

void MyDebug::DrawGizmoRect(Engine::Rect rect, float z) { Outline(rect, z, Engine::Color::white(), 0); }

std::string MyDebug::Format(std::string_view format, fmt::format_args args)
{
    // The log templates get here only after the level test, so filtered entries cost no
    // formatting. On a format error the original text goes in as an argument, so its braces are
    // not parsed a second time.
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), args);
    } catch (const fmt::format_error& e) {
        return fmt::format("{} (format error: {})", format, e.what());
    }
}

} // namespace Brantel::Debugging
