#pragma once
// Writes every error and exception of the platform log to a file in the persistent data
// folder, one line per entry, flushed as it is written so that a crash right after an entry
// loses nothing. The file is replaced at each start. With DebugBuildsOnly it works only in
// debug builds: elsewhere the singleton registers but stays transient and writes nothing.

#include "Brantel/GameObjects/Components/SingletonPersistant.h"
#include "Engine/Core/Log.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Debugging::Components {

class LogToDisk : public GameObjects::Components::SingletonPersistant<LogToDisk> {
public:
    /// Name of the file inside the persistent data folder.
    std::string LogFileName = "log.txt";
    bool DebugBuildsOnly = true;

    ~LogToDisk() override;

    /// Opens (replacing) the file, unless the build condition keeps the component idle.
    void GameSetup() override;
    void GameDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One platform log entry: errors and exceptions become a line of the file.
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    /// Whether the file is open for writing.
    bool IsWriting() const { return _writer != nullptr; }
    /// Full path of the file (empty until set up).
    const std::string& FilePath() const { return _filePath; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool Works() const;
    void Close();

    std::FILE* _writer = nullptr;
    std::string _filePath;
    std::string _line;
    int32_t _subscription = 0;
};

} // namespace Brantel::Debugging::Components
