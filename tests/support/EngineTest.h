#pragma once
// The fixture every test builds on: a headless runtime with a temporary persistent data folder,
// a fixed frame time, a fixed wall clock and a log capture. ScriptInput() plugs in scripted
// input.

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScriptedInput;
}

namespace Testing {

/// Every log entry raised while it lives.
class LogCapture {
public:
    struct Entry {
        std::string message;
        Engine::LogType type;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }
    /// Entries of this type whose text equals `message` exactly.
    int Count(Engine::LogType type, const std::string& message) const;
    /// Entries of this type whose text contains `fragment`.
    int CountContaining(Engine::LogType type, const std::string& fragment) const;
    int Count(Engine::LogType type) const;
    /// All texts joined by newlines, for failure messages.
    std::string Dump() const;

private:
    int32_t m_id;
    std::vector<Entry> m_entries;
};

/// A folder under the system's temporary folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

/// Path of a file under tests/fixtures.
std::string FixturePath(const std::string& relative);
/// Whole contents of a file ("" when it cannot be read).
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameTime = 0.02f;

    void SetUp() override;
    void TearDown() override;

    Engine::Runtime& runtime() { return *m_runtime; }
    /// Runs `frames` frames of kFrameTime each (or of `dt`).
    void Step(int frames = 1, float dt = kFrameTime);
    const std::string& dataDir() const { return m_dataDir->path(); }
    LogCapture& log() { return *m_log; }

    /// The fixed wall-clock start of every test: 2026-01-01 12:00:00 UTC.
    static Engine::WallClock::TimePoint ClockStart();

    /// Installs scripted input from JSON text (see ScriptedInput for the format), replacing any
    /// input back-end; its times count from now. Further events can be queued on the result.
    Engine::ScriptedInput& ScriptInput(const std::string& json = "[]");

    /// Destroys and recreates the runtime, keeping the data folder: a process restart.
    void RestartRuntime();

private:
    void CreateRuntime();
    std::unique_ptr<TempDir> m_dataDir;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

} // namespace Testing
