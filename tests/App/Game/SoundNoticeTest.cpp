/*
 * Runs the game in a real window for three frames and counts messages in its combined output. It
 * is skipped where there is no display or no window can be opened; the sound libraries' lines are
 * checked on every machine, the game's own notice only on one without a sound card.
 */
#include "GameRun.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Counts matches that do not overlap. `part` must not be empty, since the search moves on by its
// length.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A missing or empty list counts as no card, as does one that says so in words.
bool HasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::stringstream text;
    text << cards.rdbuf();
    return cards.good() && text.str().find("no soundcards") == std::string::npos && !text.str().empty();
}

// A windowed run on a machine without a sound card: the terminal gets the game's one notice and
// nothing from the sound libraries under it.
TEST(SoundNotice, WithoutASoundCardTheGameSaysSoOnceAndTheSoundLibrariesNothing)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display";
    Testing::TempDir out;
    const std::string suppressions = out.path() + "/leaks.supp";
    Testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
    const GameRun::Result r = GameRun::Run({"--scene", "Splash", "--frames", "3", "--data-dir", out.path() + "/data"},
                                           /*keepDisplay=*/true, {"LSAN_OPTIONS=suppressions=" + suppressions});
    // A display variable can be set while no window can be opened; that is the machine's doing, so
    // the test is skipped and not failed.
    if (r.status != 0 && r.output.find("could not be opened") != std::string::npos)
        GTEST_SKIP() << "no window: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Count(r.output, "ALSA lib"), 0u) << r.output;
    EXPECT_EQ(Count(r.output, "AL lib:"), 0u) << r.output;
    if (!HasSoundCard()) {
        EXPECT_EQ(Count(r.output, "Audio: no sound device could be opened; playing silently"), 1u) << r.output;
    }
}

} // namespace
