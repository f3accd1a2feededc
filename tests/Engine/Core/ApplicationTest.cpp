/*
 * Checks the process-wide facts that Application and Screen hold: language, data path, platform,
 * screen, opened links, and the pause and quit events. The language and link tests run tables of
 * inputs with their expected answers. Tests that depend on environment variables change them
 * through ScopedEnv, which puts the previous values back at the end of the scope. The fixture
 * starts with its own language and data path in place, so a test that wants the environment to
 * decide first clears the override with an empty string.
 */
#include "support/EngineTest.h"

#include "Engine/Core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine;

namespace {

/// Sets (or unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
    {
        // Copied before the variable is changed, since setenv may invalidate the text getenv
        // points to.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Held as a bare pointer, so the name must outlive the object; the callers here pass string
    // literals.
    const char* m_name;
    // Empty if the variable was not set at all, which the destructor restores differently from a
    // variable set to "".
    std::optional<std::string> m_old;
};

using ApplicationTest = Testing::EngineTest;

TEST_F(ApplicationTest, LocaleNamesMapToEnglishLanguageNames)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // In these cases letter case, the choice of separator and an encoding after the dot make no
    // difference. For Chinese a script outranks the region: zh_HK is traditional, but zh_Hans_HK
    // is simplified; with neither, the plain name is used.
    const Case cases[] = {
        {"de_DE.UTF-8", "German"},
        {"fr_FR", "French"},
        {"pt-BR", "Portuguese"},
        {"EN_gb.utf8", "English"},
        {"sr_RS@latin", "SerboCroatian"},
        {"nb_NO", "Norwegian"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_CN.GB18030", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh_Hant_TW", "ChineseTraditional"},
        {"zh_Hans_HK", "ChineseSimplified"},
        {"zh", "Chinese"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << '"' << c.locale << '"';
}

TEST_F(ApplicationTest, SystemLanguageFollowsTheEnvironmentsPrecedence)
{
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang, language;
        const char* expected;
    };
    const std::nullopt_t unset = std::nullopt;
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. LANGUAGE only refines a real locale:
    // xx:ja:fr skips the unknown xx and gives Japanese over de_DE, but counts for nothing when
    // LANG is C or unset.
    const Case cases[] = {
        {unset, unset, "de_DE.UTF-8", unset, "German"},
        {"fr_FR", unset, "de_DE", unset, "French"},
        {unset, "it_IT", "de_DE", unset, "Italian"},
        {"", "", "es_ES", unset, "Spanish"}, // empty variables count as unset
        {unset, unset, "de_DE", "xx:ja:fr", "Japanese"}, // the first known entry of the list
        {unset, unset, "C", "fr", "Unknown"}, // the list is ignored under the C locale
        {unset, unset, "POSIX", unset, "Unknown"},
        {unset, unset, unset, "fr", "Unknown"},
        {unset, unset, unset, unset, "Unknown"},
    };
    Application::SetSystemLanguage(""); // the fixture's override off: the environment decides
    for (const Case& c : cases) {
        // All four are set or unset in each round, so the environment of the test run cannot leak
        // in; the guards undo it before the next case.
        ScopedEnv a("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang), g("LANGUAGE", c.language);
        EXPECT_EQ(Application::systemLanguage(), c.expected)
            << c.lang.value_or("-") << " / " << c.language.value_or("-");
    }
    Application::SetSystemLanguage("Dutch");
    EXPECT_EQ(Application::systemLanguage(), "Dutch");
}

TEST_F(ApplicationTest, OpenURLAcceptsOnlyWebAndMailAddresses)
{
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme must stand at the first character, in upper or lower case, with something after
    // it; http also needs its two slashes. Blanks, line breaks and the DEL character are refused
    // too.
    const Case cases[] = {
        {"https://example.org/page?q=1", true},
        {"http://example.org", true},
        {"HTTP://x", true},
        {"HttPs://x.y", true},
        {"mailto:someone@example.org", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"-x", false},
        {"--help https://x", false},
        {"", false},
        {"http://", false},
        {"mailto:", false},
        {"http:example.org", false},
        {" https://x", false},
        {"https://x\nrm -rf /", false},
        {"https://x y", false},
        {"https://x\x7f", false},
    };
    ASSERT_TRUE(Application::headless());
    int accepted = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << '"' << c.url << '"';
        // Counted from the table, not from the results: 5 of the 18 rows are accepted, which
        // leaves 13 refusals for the log check.
        accepted += c.accepted;
    }
    // Headless: what was accepted is recorded, in order, and nothing else.
    ASSERT_EQ(Application::openedURLs().size(), static_cast<size_t>(accepted));
    EXPECT_EQ(Application::openedURLs().front(), "https://example.org/page?q=1");
    EXPECT_EQ(Application::openedURLs().back(), "mailto:someone@example.org");
    EXPECT_EQ(log().CountContaining(LogType::Error, "OpenURL refused"), static_cast<int>(std::size(cases)) - accepted);
}

TEST_F(ApplicationTest, PersistentDataPathIsTheOverrideOrTheXdgFolder)
{
    EXPECT_EQ(Application::persistentDataPath(), dataDir());
    Application::SetPersistentDataPath("");
    Application::SetProductName("toy");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(Application::persistentDataPath(), "/data/home/toy");
    }
    {
        // Without XDG_DATA_HOME the path falls back to .local/share under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/toy");
    }
}

TEST_F(ApplicationTest, PlatformFactsAreSettable)
{
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    Application::SetDebugBuild(false);
    EXPECT_FALSE(Application::isDebugBuild());
    Application::SetDebugBuild(true);
    EXPECT_TRUE(Application::isDebugBuild());
}

TEST_F(ApplicationTest, ScreenSizeDensityAndOrientationAreSettableHeadless)
{
    EXPECT_EQ(Screen::dpi(), 0.0f); // unknown
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_EQ(Screen::orientation(), DeviceOrientation::Portrait); // follows the aspect until set
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Screen::orientation(), DeviceOrientation::LandscapeLeft);
    Screen::SetOrientation(DeviceOrientation::PortraitUpsideDown);
    // A wide size would give LandscapeLeft, but the orientation set by hand holds.
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::orientation(), DeviceOrientation::PortraitUpsideDown);
    // Each side is raised to at least 1, so 0 and -5 both become 1.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetDpi(326.0f);
    EXPECT_EQ(Screen::dpi(), 326.0f);
}

} // namespace

namespace {

TEST_F(ApplicationTest, CodeCanFollowPauseAndQuitWithoutBeingABehaviour)
{
    std::vector<std::string> seen;
    // The handlers hold seen by reference; restarting the runtime below drops them before it goes
    // out of scope.
    Application::pauseChanged().Add([&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    Application::quitting().Add([&] { seen.push_back("quit"); });
    Application::RaisePause(true);
    Application::RaisePause(false);
    // Quit is only a request; the step delivers it, and the direct RaiseQuit after it adds no
    // second entry.
    Application::Quit();
    Step();
    Application::RaiseQuit(); // once per runtime
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    RestartRuntime(); // subscribers are process-wide state: a new runtime drops them
    Application::RaisePause(true);
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
