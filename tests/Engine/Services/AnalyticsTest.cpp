/*
 * Checks that custom events are appended to a file as one JSON object per line, and that refused
 * events report why. The tests send events through Analytics, then read the file back from the
 * fixture's data folder and parse it.
 */
#include "Engine/Services/Analytics/Analytics.h"

#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using namespace Engine;

namespace {

class AnalyticsTest : public Testing::EngineTest {
protected:
    std::vector<nlohmann::json> Lines()
    {
        // A line that is not complete JSON makes parse throw and fails the test, so reading the
        // file also checks its format. The line break after the last event adds no empty entry.
        std::vector<nlohmann::json> out;
        std::istringstream in(Testing::ReadFile(Analytics::EventFilePath()));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

} // namespace

TEST_F(AnalyticsTest, CustomEventsAreAppendedAsJsonLinesInThePersistentFolder)
{
    EXPECT_EQ(std::filesystem::path(Analytics::EventFilePath()).parent_path(), std::filesystem::path(dataDir()));
    EXPECT_EQ(Analytics::CustomEvent("GameOver", {{"score", 120}, {"Coins", 7}, {"time", 12.5f}, {"level", 3}}),
              AnalyticsResult::Ok);
    EXPECT_EQ(
        Analytics::CustomEvent("Level.Unlock", {{"number", 4}, {"name", std::string("Forest \"2\"")}, {"first", true}}),
        AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::CustomEvent("Started"), AnalyticsResult::Ok);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "GameOver");
    EXPECT_EQ(lines[0]["values"]["score"], 120);
    // The event's own "time" value lives under "values", so it does not clash with the time stamp
    // of the same name at the top level.
    EXPECT_FLOAT_EQ(lines[0]["values"]["time"].get<float>(), 12.5f);
    EXPECT_EQ(lines[0]["time"], "2026-01-01T12:00:00Z");
    EXPECT_EQ(lines[1]["values"]["name"], "Forest \"2\"");
    EXPECT_EQ(lines[1]["values"]["first"], true);
    EXPECT_TRUE(lines[2]["values"].is_object());
    EXPECT_TRUE(lines[2]["values"].empty());
}

TEST_F(AnalyticsTest, BadNamesDisabledReportingAndUnwritableFoldersAreRefused)
{
    EXPECT_EQ(Analytics::CustomEvent(""), AnalyticsResult::InvalidData);
    Analytics::SetEnabled(false);
    EXPECT_EQ(Analytics::CustomEvent("Quiet"), AnalyticsResult::AnalyticsDisabled);
    Analytics::SetEnabled(true);
    // Both refusals came before any file was created.
    EXPECT_FALSE(std::filesystem::exists(Analytics::EventFilePath()));

    // A plain file stands where the folder should be, so the event file cannot be created below
    // it. The failed write returns SizeLimitReached and also logs an error naming the lost event.
    const std::string blocker = dataDir() + "/file";
    Testing::WriteFile(blocker, "not a folder");
    Application::SetPersistentDataPath(blocker);
    EXPECT_EQ(Analytics::CustomEvent("Lost"), AnalyticsResult::SizeLimitReached);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Analytics: event 'Lost' could not be written"), 1);
}
