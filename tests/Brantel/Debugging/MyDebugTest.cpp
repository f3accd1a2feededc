#include "Brantel/Debugging/MyDebug.h"
#include "support/EngineTest.h"

using Brantel::Debugging::MyDebug;
using Engine::LogType;
using Level = MyDebug::DebugLevelType;

class MyDebugTest : public Testing::EngineTest {};

TEST_F(MyDebugTest, EachLevelLetsThroughItsOwnAndHigherEntries)
{
    struct Case {
        Level level;
        int messages, warnings, errors;
    };
    const Case cases[] = {
        {Level::Information, 2, 2, 2},
        {Level::Warning, 0, 2, 2},
        {Level::Error, 0, 0, 2},
        {Level::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        log().Clear();
        MyDebug::SetDebugLevel(c.level);
        MyDebug::Log("m");
        MyDebug::LogF("m {0}", 1);
        MyDebug::LogWarning("w");
        MyDebug::LogWarningF("w {0}", 2);
        MyDebug::LogError("e");
        MyDebug::LogErrorF("e {0}", 3);
        EXPECT_EQ(log().Count(LogType::Log), c.messages) << static_cast<int>(c.level);
        EXPECT_EQ(log().Count(LogType::Warning), c.warnings) << static_cast<int>(c.level);
        EXPECT_EQ(log().Count(LogType::Error), c.errors) << static_cast<int>(c.level);
    }
}

TEST_F(MyDebugTest, SilentUntilALevelIsSetAndAgainInEveryNewRuntime)
{
    EXPECT_EQ(MyDebug::DebugLevel(), Level::None);
    MyDebug::LogError("nothing");
    EXPECT_EQ(log().Count(LogType::Error), 0);
    MyDebug::SetDebugLevel(Level::Information);
    RestartRuntime();
    EXPECT_EQ(MyDebug::DebugLevel(), Level::None);
}

TEST_F(MyDebugTest, FormatsPositionallyAndThrowWritesAnUnfilteredWarning)
{
    MyDebug::SetDebugLevel(Level::Information);
    MyDebug::LogF("{1} before {0}", "a", 2);
    EXPECT_EQ(log().Count(LogType::Log, "2 before a"), 1) << log().Dump();
    MyDebug::LogF("{5}", 1); // a broken format is reported, not thrown
    EXPECT_EQ(log().CountContaining(LogType::Log, "format error"), 1);

    MyDebug::SetDebugLevel(Level::None);
    MyDebug::Throw("careful");
    EXPECT_EQ(log().Count(LogType::Warning, "careful"), 1);
}
