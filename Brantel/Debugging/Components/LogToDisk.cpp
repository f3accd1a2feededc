/*
 * Turns error and exception entries of the platform log into lines of a text file. GameSetup opens
 * the file, OnEnable subscribes HandleLog to the log, and HandleLog builds each line in the reused
 * buffer _line before writing it. OnDisable only ends the subscription, while GameDestroy and the
 * destructor go through Close, which also closes the file. Works gates both the setup and the
 * subscription.
 */
#include "Brantel/Debugging/Components/LogToDisk.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace Brantel::Debugging::Components {

namespace {

/// Line breaks inside a message or trace would split one entry over several lines: they are
/// written as the two characters \n (and \r).
void AppendOnOneLine(std::string& line, const std::string& text)
{
    // Testing single bytes is enough for UTF-8 text, because the bytes of a multi-byte character
    // never equal a line feed or carriage return.
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
}

/// The device's local date and time, as MM/dd/yyyy HH:mm:ss.
void AppendLocalNow(std::string& line)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::WallClock::Now());
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would hand out a shared static one.
    localtime_r(&now, &local);
    char text[32];
    // The text is 19 characters long, so it fits the buffer; strftime returns that length without
    // the terminating null.
    const size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    line.append(text, length);
}

} // namespace

// Covers a component destroyed without GameDestroy. After GameDestroy it finds both handles
// cleared and does nothing.
LogToDisk::~LogToDisk() { Close(); }

bool LogToDisk::Works() const { return !DebugBuildsOnly || Engine::Application::isDebugBuild(); }

void LogToDisk::GameSetup()
{
    if (!Works())
        return; // registered, but neither persistent nor writing
    SingletonPersistant::GameSetup();
    _filePath = Engine::Application::persistentDataPath() + "/" + LogFileName;
    // Mode "w" empties an existing file. If opening fails, _writer stays null and HandleLog drops
    // its entries.
    _writer = std::fopen(_filePath.c_str(), "w");
    if (!_writer)
        Engine::Log::Warning(fmt::format("LogToDisk: cannot write the log file '{0}' ({1}); errors are not logged to "
                                         "disk",
                                         _filePath, std::strerror(errno)));
}

void LogToDisk::GameDestroy()
{
    SingletonPersistant::GameDestroy();
    Close();
}

void LogToDisk::Close()
{
    // The subscription ends before the file is closed, so that no entry arrives for a closed
    // stream. Both handles are reset, which makes repeated calls harmless.
    if (_subscription) {
        Engine::Log::Unsubscribe(_subscription);
        _subscription = 0;
    }
    if (_writer) {
        std::fclose(_writer);
        _writer = nullptr;
    }
}

void LogToDisk::OnEnable()
{
    // Subscribes at most once, and only for an instance registered as the singleton. The callback
    // captures a plain `this`, so the subscription must end before the object does; OnDisable and
    // Close see to that.
    if (!Works() || _subscription || !IsRegistered())
        return;
    _subscription = Engine::Log::Subscribe([this](const std::string& message, const std::string& stackTrace,
                                                  Engine::LogType type) { HandleLog(message, stackTrace, type); });
}

void LogToDisk::OnDisable()
{
    // The file stays open, so enabling the component again continues the same file instead of
    // emptying it.
    if (_subscription) {
        Engine::Log::Unsubscribe(_subscription);
        _subscription = 0;
    }
}

void LogToDisk::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type)
{
    // Ordinary messages and warnings end here, including the warning GameSetup writes when the
    // file cannot be opened.
    if (!_writer || (type != Engine::LogType::Error && type != Engine::LogType::Exception))
        return;
    _line.assign("Logged at: ");
    AppendLocalNow(_line);
    _line += " - Log Desc: ";
    AppendOnOneLine(_line, message);
    _line += " - Trace: ";
    AppendOnOneLine(_line, stackTrace);
    _line += " - Type: ";
    _line += Engine::Log::TypeName(type);
    // The only real line break of the entry, since those in the message and trace were escaped.
    _line += '\n';
    std::fwrite(_line.data(), 1, _line.size(), _writer);
    std::fflush(_writer);
}

void LogToDisk::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LogToDisk, Engine::MonoBehaviour>("Brantel.Debugging.Components.LogToDisk")
        .Field("LogFileName", &LogToDisk::LogFileName)
        .Field("DebugBuildsOnly", &LogToDisk::DebugBuildsOnly);
}

} // namespace Brantel::Debugging::Components
