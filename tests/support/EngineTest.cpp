/*
 * Gives each test its own runtime, log capture and data folder, plus small helpers for files and
 * log entries. SetUp builds the folder and the capture first and the runtime last, and TearDown
 * takes them apart in reverse. A restart replaces only the runtime, so files and captured entries
 * outlive it.
 */
#include "support/EngineTest.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Assets/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

LogCapture::LogCapture()
{
    // The callback holds `this`, so the object must stay where it is while subscribed; that is why
    // copying is deleted.
    m_id = Engine::Log::Subscribe([this](const std::string& message, const std::string&, Engine::LogType type) {
        m_entries.push_back({message, type});
    });
}

// Without this the log would go on calling into a destroyed object.
LogCapture::~LogCapture() { Engine::Log::Unsubscribe(m_id); }

int LogCapture::Count(Engine::LogType type, const std::string& message) const
{
    int n = 0;
    // Each comparison adds 1 when true and 0 when false.
    for (const Entry& e : m_entries)
        n += e.type == type && e.message == message;
    return n;
}

int LogCapture::CountContaining(Engine::LogType type, const std::string& fragment) const
{
    int n = 0;
    for (const Entry& e : m_entries)
        n += e.type == type && e.message.find(fragment) != std::string::npos;
    return n;
}

int LogCapture::Count(Engine::LogType type) const
{
    int n = 0;
    for (const Entry& e : m_entries)
        n += e.type == type;
    return n;
}

std::string LogCapture::Dump() const
{
    std::string out;
    for (const Entry& e : m_entries) {
        out += Engine::Log::TypeName(e.type);
        out += ": ";
        out += e.message;
        out += '\n';
    }
    return out;
}

TempDir::TempDir()
{
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
    // finished name is known only after it succeeds.
    std::string pattern = (std::filesystem::temp_directory_path() / "colourtoy-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string FixturePath(const std::string& relative) { return std::string(COLOURTOY_TEST_FIXTURES) + "/" + relative; }

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& contents)
{
    // An output stream does not create folders, so this lets a test write "Scenes/Next.scene.json"
    // into an empty folder in one call.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

Engine::WallClock::TimePoint EngineTest::ClockStart()
{
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1} + hours{12};
}

void EngineTest::SetUp()
{
    // Only the variable's presence counts, not its value.
    Engine::Log::SetEchoToStderr(std::getenv("COLOURTOY_TEST_LOG") != nullptr);
    m_dataDir = std::make_unique<TempDir>();
    m_log = std::make_unique<LogCapture>();
    CreateRuntime();
}

void EngineTest::CreateRuntime()
{
    m_runtime = std::make_unique<Engine::Runtime>();
    Engine::Resources::Install();
    Engine::Application::SetPersistentDataPath(m_dataDir->path());
    Engine::Application::SetSystemLanguage("English");
    // Runs on every creation, so a restart also puts the clock back to noon.
    Engine::WallClock::SetFixed(ClockStart());
}

void EngineTest::RestartRuntime()
{
    // Destroys the old runtime before the new one is built. Assigning the new one directly would
    // leave both alive for a moment.
    m_runtime.reset();
    CreateRuntime();
}

void EngineTest::TearDown()
{
    // The runtime goes first, while the log capture and the data folder it was given still exist.
    m_runtime.reset();
    m_log.reset();
    m_dataDir.reset();
}

Engine::ScriptedInput& EngineTest::ScriptInput(const std::string& json)
{
    auto script = Engine::ScriptedInput::FromJson(json, "test input script");
    // Taken before the move, which leaves `script` empty. The reference is good only as long as
    // the installed input lives.
    Engine::ScriptedInput& ref = *script;
    Engine::InputSystem::Install(std::move(script));
    return ref;
}

void EngineTest::Step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i)
        m_runtime->Step(dt);
}

} // namespace Testing
