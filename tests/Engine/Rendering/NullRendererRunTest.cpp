#include "Engine/Rendering/Null/NullRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// One draw of a frame: a kept run (`version` non-zero) or a plain draw of `label`.
struct Step {
    std::string label;
    uint64_t version = 0;
    size_t count = 1;
};

class NullRendererRunTest : public ::testing::Test {
protected:
    // Draws one frame; a run the renderer does not keep is sent as draws named
    // label#0, label#1, ... Returns which runs were kept.
    std::vector<bool> Frame(const std::vector<Step>& steps, const Camera* camera = nullptr)
    {
        std::vector<bool> kept;
        renderer.BeginFrame(64, 64);
        CameraPass pass;
        pass.camera = camera;
        renderer.BeginCamera(pass);
        for (const Step& s : steps) {
            if (s.version != 0) {
                kept.push_back(renderer.KeepRun(s.version, s.count));
                if (kept.back())
                    continue;
            }
            for (size_t i = 0; i < s.count; ++i) {
                DrawItem item;
                item.label = s.label + "#" + std::to_string(i);
                renderer.Draw(item);
            }
        }
        renderer.EndFrame(true);
        return kept;
    }

    std::vector<std::string> Objects() const { return renderer.lastFrame().objects(); }

    NullRenderer renderer;
};

} // namespace

// Records are double-buffered, so a run is first kept in the third frame that sends it, and the
// kept records read as if they had been drawn again.
TEST_F(NullRendererRunTest, AnUnchangedRunIsKeptOnceBothBuffersHoldIt)
{
    const std::vector<Step> frame = {{"plain"}, {"a", 7, 2}, {"b", 8, 1}};
    EXPECT_EQ(Frame(frame), (std::vector<bool>{false, false}));
    EXPECT_EQ(Frame(frame), (std::vector<bool>{false, false}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Frame(frame), (std::vector<bool>{true, true})) << i;
        EXPECT_EQ(Objects(), (std::vector<std::string>{"plain#0", "a#0", "a#1", "b#0"})) << i;
    }
}

TEST_F(NullRendererRunTest, ARunIsSentAgainWhenItsRecordsDoNotMatch)
{
    struct Case {
        const char* what;
        std::vector<std::vector<Step>> before; // after the run was sent twice
        std::vector<Step> then;
    };
    const Case cases[] = {
        {"moved by a draw before it", {}, {{"extra"}, {"a", 7, 2}}},
        {"another version", {}, {{"a", 9, 2}}},
        {"the frame before last ended before it", {{}, {}}, {{"a", 7, 2}}},
        {"the frame before last drew others there", {{{"x"}, {"y"}}, {{"x"}, {"y"}}}, {{"a", 7, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer = NullRenderer();
        Frame({{"a", 7, 2}});
        Frame({{"a", 7, 2}});
        for (const auto& frame : c.before)
            Frame(frame);
        for (const bool kept : Frame(c.then))
            EXPECT_FALSE(kept);
        std::vector<std::string> expected;
        for (const Step& s : c.then)
            for (size_t i = 0; i < s.count; ++i)
                expected.push_back(s.label + "#" + std::to_string(i));
        EXPECT_EQ(Objects(), expected);
    }
}
