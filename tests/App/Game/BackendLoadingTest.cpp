// The program loads its window and sound back-ends (and the libraries under them) only on the
// runs that use them. The dynamic loader's own trace says what a run loaded.

#include "GameRun.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// LD_DEBUG=files makes the dynamic loader print the libraries it opens, and the null driver lets
// OpenAL start without a sound device.
GameRun::Result TracedRun(const std::vector<std::string>& args, bool keepDisplay)
{
    return GameRun::Run(args, keepDisplay, {"LD_DEBUG=files", "ALSOFT_DRIVERS=null"});
}

// The loader names a library either as requested, after file=, or by its path, after a slash. Both
// are prefix matches, so libstdc++.so also finds libstdc++.so.6.
bool Loaded(const GameRun::Result& run, const std::string& library)
{
    return run.output.find("file=" + library) != std::string::npos ||
           run.output.find("/" + library) != std::string::npos;
}

} // namespace

TEST(BackendLoadingTest, AHeadlessRunLoadsNoWindowGlOrSoundLibrary)
{
    Testing::TempDir data;
    const GameRun::Result run = TracedRun({"--headless", "--frames", "1", "--data-dir", data.path()}, false);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(Loaded(run, "libstdc++.so")) << "the loader trace is missing, so nothing below means anything";
    for (const char* library : {"colourtoy-window.so", "colourtoy-sound.so", "libepoxy.so", "libopenal.so"})
        EXPECT_FALSE(Loaded(run, library)) << library << " was loaded by a headless run";
}

TEST(BackendLoadingTest, AWindowedRunLoadsBothModules)
{
    // A DISPLAY that is set but empty counts as no display.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no display";
    Testing::TempDir data;
    const GameRun::Result run = TracedRun({"--frames", "1", "--data-dir", data.path()}, true);
    // Only a window that could not be opened excuses a failed run; any other non-zero status fails
    // at the assertion below.
    if (run.status != 0 && run.output.find("could not be opened") != std::string::npos)
        GTEST_SKIP() << "no window or GL context here";
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* library : {"colourtoy-window.so", "colourtoy-sound.so", "libepoxy.so", "libopenal.so"})
        EXPECT_TRUE(Loaded(run, library)) << library << " was not loaded by a windowed run";
}
