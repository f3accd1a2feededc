#include "Brantel/Debugging/MyDebug.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Brantel::Debugging {

namespace {

MyDebug::DebugLevelType& Level()
{
    static MyDebug::DebugLevelType level = MyDebug::DebugLevelType::None;
    static const bool registered =
        (Engine::Runtime::RegisterReset([] { level = MyDebug::DebugLevelType::None; }), true);
    (void)registered;
    return level;
}

} // namespace

MyDebug::DebugLevelType MyDebug::DebugLevel() { return Level(); }

void MyDebug::SetDebugLevel(DebugLevelType level) { Level() = level; }

void MyDebug::Log(std::string_view message, const Engine::Object* context)
{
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

void MyDebug::Throw(std::string_view message) { Engine::Log::Warning(message); }

bool MyDebug::IsDebugBuildOrEditor() { return Engine::Application::isDebugBuild(); }

void MyDebug::DebugText(std::string_view text)
{
    // Needs the UI text widget, which the engine does not have yet: until then nothing is shown.
    (void)text;
}

void MyDebug::DrawLine(Engine::Vector3, Engine::Vector3, Engine::Color, float) {}
void MyDebug::DrawRay(Engine::Vector3, Engine::Vector3, Engine::Color, float) {}
void MyDebug::DrawCube(Engine::Vector3, Engine::Vector3, Engine::Color, float) {}
void MyDebug::DrawRect(Engine::Rect, Engine::Color, float) {}
void MyDebug::DrawPoint(Engine::Vector3, Engine::Color, float, float) {}
void MyDebug::DrawGizmoRect(Engine::Rect, float) {}

std::string MyDebug::Format(std::string_view format, fmt::format_args args)
{
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), args);
    } catch (const fmt::format_error& e) {
        return fmt::format("{} (format error: {})", format, e.what());
    }
}

} // namespace Brantel::Debugging
