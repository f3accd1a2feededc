/*
 * Checks how the JSON settings stored beside a picture become a sprite's border, and how settings
 * that can't be used are reported. The fixture writes a real PNG and, when there is text for it, a
 * .meta file next to it. The test then points Resources at that folder and loads each picture by
 * its bare name, so file, parser, sprite and log are covered in one pass.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Sprite.h"

#include "support/EngineTest.h"

#include <fstream>

using namespace Engine;

namespace {

class SpriteImportTest : public Testing::EngineTest {
protected:
    /// A 64-pixel picture with the given import settings (none when empty).
    void Picture(const std::string& name, const std::string& meta)
    {
        const std::vector<uint8_t> pixels(64 * 64 * 4, 255);
        ASSERT_TRUE(WritePngFile(dataDir() + "/" + name + ".png", 64, 64, pixels));
        // The temporary stream closes at the end of its statement, so the text is on disk before
        // anything loads it. An empty text creates no file at all, which is the situation the
        // Plain row covers.
        if (!meta.empty())
            std::ofstream(dataDir() + "/" + name + ".png.meta") << meta;
    }
};

TEST_F(SpriteImportTest, ImportSettingsGiveTheBorderAndBadOnesAreReportedByFileAndPlace)
{
    struct Case {
        const char* name;
        const char* meta;
        Vector4 border;
        const char* error; // part of the logged error, or none
    };
    const Case cases[] = {
        {"Framed", R"({"spriteBorder": [8, 12, 16, 20]})", {8, 12, 16, 20}, nullptr},
        {"Plain", "", {0, 0, 0, 0}, nullptr},
        {"Other", R"({"pixelsPerUnit": 50})", {0, 0, 0, 0}, nullptr},
        {"Broken", R"({"spriteBorder": [8, )", {0, 0, 0, 0}, "Broken.png.meta: not valid JSON"},
        {"Short", R"({"spriteBorder": [8, 8]})", {0, 0, 0, 0}, "Short.png.meta: spriteBorder must be four numbers"},
        {"Words", R"({"spriteBorder": ["a", 1, 2, 3]})", {0, 0, 0, 0}, "Words.png.meta: spriteBorder must be"},
        {"List", R"([1, 2, 3, 4])", {0, 0, 0, 0}, "List.png.meta: import settings must be an object"},
    };
    for (const Case& c : cases)
        Picture(c.name, c.meta);
    Resources::Install();
    Resources::SetRoots({dataDir()});
    for (const Case& c : cases) {
        // The counts below are exact, so each row starts from an empty log; otherwise the error
        // from Broken would make Short count two.
        log().Clear();
        const Sprite* sprite = Resources::Load<Sprite>(c.name);
        ASSERT_NE(sprite, nullptr) << c.name << ": the picture loads whatever its settings";
        EXPECT_EQ(sprite->border(), c.border) << c.name;
        if (c.error) {
            // One error in total and one with the expected text together mean that the expected
            // error is the only one.
            EXPECT_EQ(log().Count(LogType::Error), 1) << log().Dump();
            EXPECT_EQ(log().CountContaining(LogType::Error, c.error), 1) << log().Dump();
        } else {
            EXPECT_EQ(log().Count(LogType::Error), 0) << c.name << log().Dump();
        }
    }
}

} // namespace
