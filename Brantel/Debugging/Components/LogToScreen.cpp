/*
 * Collects platform log entries in one process-wide list and draws their joined text with ImGui.
 * OnEnable makes two separate registrations, one for the log and one for drawing, each with its
 * own handle and condition. HandleLog adds an entry, trims the list and rebuilds the text; DrawGui
 * later shows that text, so drawing never has to join entries. OnDisable removes both
 * registrations but leaves the shared entries in place.
 */
#include "Brantel/Debugging/Components/LogToScreen.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/ImmediateGui/ImmediateGui.h"

#include <imgui.h>

namespace Brantel::Debugging::Components {

namespace {

// `text` is the concatenation of `entries`, so both must change together, as they do in HandleLog.
struct SharedLog {
    std::deque<std::string> entries;
    std::string text;
};

// One state serves all instances, and each listening instance adds its own entry to it.
SharedLog& Shared()
{
    static Engine::ProcessState<SharedLog> state;
    return *state;
}

// The last two flags keep the panel from taking the focus when it appears and from rising above
// other windows when clicked.
constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus;

} // namespace

const std::deque<std::string>& LogToScreen::Entries() { return Shared().entries; }
const std::string& LogToScreen::Text() { return Shared().text; }

void LogToScreen::OnEnable()
{
    // With the option off, other builds get past this test and collect entries, but the window
    // condition below still keeps them from drawing.
    if (DebugBuildsOrEditorOnly && !Engine::Application::isDebugBuild())
        return;
    // Each handle is tested on its own, so a repeated enable adds only the registration that is
    // missing.
    if (!_subscription) {
        Engine::Ref<LogToScreen> self(this);
        _subscription = Engine::Log::Subscribe(
            [self](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
                if (self)
                    self->HandleLog(message, stackTrace, type);
            });
    }
    if (!_window && Engine::Application::isDebugBuild()) {
        Engine::Ref<LogToScreen> self(this);
        _window = Engine::ImmediateGui::Add([self] {
            if (self)
                self->DrawGui();
        });
    }
}

void LogToScreen::OnDisable()
{
    if (_subscription)
        Engine::Log::Unsubscribe(_subscription);
    _subscription = 0;
    if (_window)
        Engine::ImmediateGui::Remove(_window);
    _window = 0;
}

void LogToScreen::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type)
{
    // These two belong to the instance and are replaced by every entry, whatever its type; the
    // trace is kept here even when the shared entry leaves it out.
    Output = message;
    Stack = stackTrace;
    SharedLog& shared = Shared();
    // The leading line break separates entries once they are joined. A message "Boom" whose type
    // name is "Error" becomes a line break followed by " [Error] : Boom"; only exceptions add
    // their trace below.
    std::string entry = "\n [";
    entry += Engine::Log::TypeName(type);
    entry += "] : ";
    entry += message;
    if (type == Engine::LogType::Exception) {
        entry += '\n';
        entry += stackTrace;
    }
    shared.entries.push_back(std::move(entry));
    // A negative MaxLines counts as 0 and empties the list; the signed cast keeps the comparison
    // correct. A loop is needed because another instance may allow more: with 50 entries present
    // and a limit of 30, the new one makes 51 and 21 are removed.
    while (static_cast<int64_t>(shared.entries.size()) > std::max<int64_t>(MaxLines, 0))
        shared.entries.pop_front();
    shared.text.clear();
    for (const std::string& kept : shared.entries)
        shared.text += kept;
}

void LogToScreen::DrawGui()
{
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
    if (!_hidden) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(width / 3, height));
        if (ImGui::Begin("##LogToScreenText", nullptr, kBare)) {
            // Read-only: the buffer is never written through.
            std::string& text = Shared().text;
            // ImGui expects the buffer size to include the terminating null, hence the + 1.
            ImGui::InputTextMultiline("##Log", text.data(), text.size() + 1, ImVec2(width / 3, height),
                                      ImGuiInputTextFlags_ReadOnly);
        }
        ImGui::End();
    }
    // The button is 80 wide and starts 100 from the right edge, which leaves a margin of 20: on a
    // screen 1920 wide it spans 1820 to 1900.
    ImGui::SetNextWindowPos(ImVec2(width - 100, 10));
    ImGui::SetNextWindowSize(ImVec2(80, 20));
    if (ImGui::Begin("##LogToScreenButton", nullptr, kBare)) {
        // The label was chosen before the click, so the new state shows from the next draw on.
        if (ImGui::Button(_hidden ? "Show" : "Hide", ImVec2(80, 20)))
            _hidden = !_hidden;
    }
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void LogToScreen::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LogToScreen, Engine::MonoBehaviour>("Brantel.Debugging.Components.LogToScreen")
        .Field("MaxLines", &LogToScreen::MaxLines)
        .Field("DebugBuildsOrEditorOnly", &LogToScreen::DebugBuildsOrEditorOnly);
}

} // namespace Brantel::Debugging::Components
