// Files are read through views of a parsed document; values made in code still arrive as
// Engine::Json. Both must read alike, and codecs that know only Engine::Json must keep working.

#include "AssetTest.h"

#include "Engine/Assets/SceneReader.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ObjectFields.h"
#include "Engine/Reflection/TypeInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// Declared by hand so that the sanitizer's own header is not needed; C linkage gives the name the
// runtime library exports. LiveHeapBytes calls it in these builds, where the sanitizer replaces
// the allocator.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace AssetTests {

// A field type whose codec was written against Engine::Json only, as a game's own codecs are.
struct Tally {
    int32_t marks = 0;
    // Lets EXPECT_EQ compare whole lists of tallies.
    friend bool operator==(const Tally&, const Tally&) = default;
};

} // namespace AssetTests

// A specialisation has to stand in a namespace that encloses Engine, which is why AssetTests is
// closed around it. It must also come before the first use of the codec, in RegisterScorer.
template <>
struct Engine::FieldCodec<AssetTests::Tally> {
    static constexpr bool kHasRefs = false;
    // "|||" is three marks.
    static bool Read(const Engine::Json& j, AssetTests::Tally& v, Engine::ReadContext& ctx)
    {
        // The type is tested first, so get is called only on a string. An empty string passes and
        // gives 0 marks, while "|x|" is refused and leaves v as it was.
        if (!j.is_string() || j.get<std::string>().find_first_not_of('|') != std::string::npos) {
            ctx.Error("expected a tally of '|'");
            return false;
        }
        v.marks = static_cast<int32_t>(j.get<std::string>().size());
        return true;
    }
    static Engine::Json Write(const AssetTests::Tally& v, Engine::WriteContext&)
    {
        // marks must not be negative here, because the cast to size_t would turn -1 into an
        // enormous length. Read produces only zero or more.
        return std::string(static_cast<size_t>(v.marks), '|');
    }
};

namespace AssetTests {
namespace {

using namespace Engine;

// One field on its own and one list, so the codec is reached both directly and through the reading
// of list elements.
class Scorer : public MonoBehaviour {
public:
    Tally _best;
    std::vector<Tally> _rounds;
};

// The strings are the names used in files: the first is matched by "type", the others are the keys
// inside "fields".
void RegisterScorer(TypeRegistry& r)
{
    r.Class<Scorer, MonoBehaviour>("AssetTests.Scorer")
        .Field("_best", &Scorer::_best)
        .Field("_rounds", &Scorer::_rounds);
}

class SceneDocumentTest : public AssetTest {
protected:
    void SetUp() override
    {
        AssetTest::SetUp();
        // This registers with whichever registry is current, so it follows the base class's
        // set-up.
        TypeRegistry::Current().RegisterLibrary("AssetTestsScorer", &RegisterScorer);
    }

    // Resets the active scene and fills it from the text. Because the function returns a value it
    // cannot use ASSERT, so a text that fails to parse is recorded as a failure and an unfilled
    // scene still comes back; callers check rootCount before they index.
    Scene& LoadText(const std::string& text)
    {
        Scene& scene = runtime().ResetActiveScene("Inline");
        std::optional<JsonDocument> doc = SceneReader::ParseDocument(text, "inline.scene.json");
        EXPECT_TRUE(doc) << log().Dump();
        if (doc) {
            ReadContext ctx("inline.scene.json", TypeRegistry::Current());
            // root() is a view into doc, so doc has to stay alive until the scene has been read.
            EXPECT_TRUE(SceneReader::ReadScene(doc->root(), scene, ctx));
        }
        return scene;
    }
};

TEST_F(SceneDocumentTest, CodecsThatKnowOnlyJsonStillReadFromFiles)
{
    // "||||" holds nothing but '|' and has length 4, so _best gets 4 marks. In _rounds, "|" gives
    // 1, "x" is refused and "|||" gives 3.
    Scene& scene = LoadText(R"({"objects": [{"components": [{"type": "AssetTests.Scorer", "fields": {
        "_best": "||||", "_rounds": ["|", "x", "|||"]}}]}]})");
    ASSERT_EQ(scene.rootCount(), 1);
    Scorer* scorer = scene.GetRootGameObjects()[0]->GetComponent<Scorer>();
    ASSERT_NE(scorer, nullptr);
    EXPECT_EQ(scorer->_best.marks, 4);
    // The bad element is reported at its place and left out, as for any list.
    EXPECT_EQ(scorer->_rounds, (std::vector<Tally>{{1}, {3}}));
    EXPECT_EQ(log().Count(LogType::Error), 1) << log().Dump();
    // The place ends in /1, the index in the file's list, although the resulting list has closed
    // the gap.
    EXPECT_EQ(log().CountContaining(LogType::Error, "inline.scene.json: /objects/0/components/0/fields/_rounds/1: "
                                                    "expected a tally of '|'"),
              1)
        << log().Dump();
}

// Every field kind, good and bad, read once from Engine::Json and once from a file's view: the
// same messages and the same values.
TEST_F(SceneDocumentTest, BothValueKindsReadAlike)
{
    // Each text is read as the fields of one Sample. The test asserts likeness, not a particular
    // outcome, so a message that is wrong in both readings would pass here. 3000000000 and
    // -3000000000 lie outside the signed 32-bit range, and the last text is a list where an object
    // is expected.
    const char* const kFields[] = {
        R"({"_flag": true, "_count": -12, "_delay": 2, "_label": "a\u00e9\"b", "_caption": null})",
        R"({"_caption": "shown", "_mode": "Fast", "_offset": [1, 2.5], "_direction": [0, -1, 0.25]})",
        R"({"_weights": [1, 2, 3, 4], "_tint": [0.5, 0.25, 1], "_area": [1, 2, 30, 40]})",
        R"({"_range": {"Min": 3, "Max": 4}, "_values": [1, 2, 3], "_names": ["x", "y"], "_mode": 2})",
        R"({"_onFire": [{"target": null, "component": "AssetTests.Sample", "method": "Ping", "argument": 3}]})",
        R"({"_target": null, "_points": [], "_prefab": null})",
        // Errors, each with its message.
        R"({"_flag": 1, "_count": 2.5, "_delay": "slow", "_label": 3, "_mode": "Warp"})",
        R"({"_count": 3000000000, "_delay": 1e300, "_offset": [1], "_direction": {"x": 1}})",
        R"({"_count": -3000000000, "_tint": [1, 2, "3"], "_range": {"Mid": 1, "Min": "low"}})",
        R"({"_values": [1, "two", 3.5, 4], "_names": "x", "_caption": 5, "_nope": 1})",
        R"({"_target": {"ref": 9}, "_partner": {"ref": "x"}, "_config": {"asset": "Configs/Main"}})",
        R"({"_target": "Player", "_points": [{"ref": 1}, 7], "_prefab": {"asset": 3}, "_partner": {"a": 1}})",
        R"({"_onFire": [{"target": null, "component": "No.Such", "method": "Ping"}, 5, {"x": 1}]})",
        R"({"_onFire": [{"target": null, "component": "AssetTests.Sample", "method": "Ping", "argument": "s"}]})",
        R"({"_count": "x", "_label": "a", "_count": 3, "_range": {"Min": 1, "Min": "low"}})", // repeated keys
        R"([1, 2])",
    };
    const TypeInfo* type = TypeRegistry::Current().Find<Sample>();
    ASSERT_NE(type, nullptr);
    for (const char* text : kFields) {
        // Each reading starts with an empty log and a new Sample, so nothing set by one can show
        // up in the other. The outcome is folded into one string, the messages followed by the
        // fields written back, so a single comparison covers both.
        const auto readOnce = [&](bool fromView) {
            log().Clear();
            GameObject* go = GameObject::Create("Probe", runtime().activeScene());
            Sample* sample = go->AddComponent<Sample>();
            ReadContext ctx("probe.json", TypeRegistry::Current());
            if (fromView) {
                // The document ends with this block, before the fields are written out below, so
                // the values stored in the sample must not depend on it.
                std::optional<JsonDocument> doc = SceneReader::ParseDocument(text, "probe.json");
                EXPECT_TRUE(doc) << text;
                if (doc)
                    ObjectFields::Read(*sample, *type, doc->root(), ctx);
            } else {
                ObjectFields::Read(*sample, *type, Json::parse(text), ctx);
            }
            WriteContext out("probe.json", TypeRegistry::Current());
            const std::string result = log().Dump() + ObjectFields::Write(*sample, *type, out, false).dump();
            // The result is already held as text, so the object can go at once, before the next
            // reading creates its own Probe.
            Object::DestroyImmediate(go);
            return std::make_pair(result, ctx.errorCount());
        };
        const auto [fromJson, jsonErrors] = readOnce(false);
        const auto [fromView, viewErrors] = readOnce(true);
        EXPECT_EQ(fromView, fromJson) << text;
        EXPECT_EQ(viewErrors, jsonErrors) << text;
    }
}

// The full parser's verdict (and its messages) stands for every text, including those the fast one
// refuses or counts differently.
TEST_F(SceneDocumentTest, ParsingAcceptsAndRefusesWhatItAlwaysDid)
{
    // Builds a leaf inside the given number of lists: nested(2, "1") is "[[1]]", and an empty leaf
    // makes the innermost list empty.
    const auto nested = [](int levels, const char* leaf) {
        return std::string(static_cast<size_t>(levels), '[') + leaf + std::string(static_cast<size_t>(levels), ']');
    };
    // The depths lie on both sides of 256, with and without a value inside, since the innermost
    // value may or may not count as a level. Among the rest, "\xC3" opens a two-byte UTF-8
    // sequence that is not completed, "{} {}" has a second value after the first, and 1e999 is
    // beyond the range of a double.
    const std::string kTexts[] = {
        nested(255, "1"),
        nested(256, "1"),
        nested(255, ""),
        nested(256, ""),
        nested(257, ""),
        nested(5000, ""),
        "\xEF\xBB\xBF{\"objects\": []}", // a byte order mark
        "{\"objects\": [], \"big\": 123456789012345678901234567890}", // beyond 64 bits
        "{\"objects\": [1,]}",
        "{\"a\": \"\xC3\"}",
        "",
        "  ",
        "{} {}",
        "nul",
        "[1e999]",
    };
    for (const std::string& text : kTexts) {
        log().Clear();
        // Parse supplies the reference answer. The test does not state which texts are valid, only
        // that ParseDocument agrees on acceptance and on the log.
        const bool byJson = SceneReader::Parse(text, "probe.json").has_value();
        const std::string jsonLog = log().Dump();
        log().Clear();
        const bool byView = SceneReader::ParseDocument(text, "probe.json").has_value();
        // The cut keeps failure output readable: the text nested 5000 deep is 10000 characters
        // long.
        EXPECT_EQ(byView, byJson) << text.substr(0, 80);
        EXPECT_EQ(log().Dump(), jsonLog) << text.substr(0, 80);
    }
}

TEST_F(SceneDocumentTest, NumbersOnlyTheFullParserTakesLoadAsFloats)
{
    // 18446744073709551616 is 2^64, one more than the largest unsigned 64-bit integer, and the
    // delay is 10^20. Neither fits an integer type, yet both are within the range of a float. The
    // type is given by its short name, without "AssetTests.".
    Scene& scene = LoadText(R"({"objects": [{"components": [{"type": "Sample", "fields": {
        "_delay": 100000000000000000000, "_offset": [18446744073709551616, 1]}}]}]})");
    ASSERT_EQ(scene.rootCount(), 1);
    Sample* sample = scene.GetRootGameObjects()[0]->GetComponent<Sample>();
    ASSERT_NE(sample, nullptr);
    EXPECT_FLOAT_EQ(sample->_delay, 1e20f);
    EXPECT_FLOAT_EQ(sample->_offset.x, 18446744073709551616.0f);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

// What allocations hold now, without what the allocator keeps back.
int64_t LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // uordblks counts the bytes in use inside the heap arenas and hblkhd those in blocks mapped
    // separately, where glibc puts large requests, so both are needed. mallinfo2 has size_t
    // counters, while the int ones of mallinfo wrap on big heaps.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

TEST_F(SceneDocumentTest, ALargeFileHoldsNoMemoryOnceItsDocumentsAreGone)
{
    std::string large = R"({"objects": [)";
    for (int i = 0; i < 20000; ++i)
        large += std::string(i ? "," : "") + R"({"name": "Object", "value": [1, 2, 3]})";
    large += "]}";
    const std::string small = R"({"objects": [{"name": "Small"}]})";
    // Parsing once before the first measurement keeps one-time allocations out of the difference.
    ASSERT_TRUE(SceneReader::ParseDocument(small, "small.json"));
    const int64_t before = LiveHeapBytes();
    // Repeating the load makes memory left behind by each round add up.
    for (int load = 0; load < 3; ++load) {
        // Two at once, as a scene and a template it loads are.
        const std::optional<JsonDocument> scene = SceneReader::ParseDocument(large, "large.json");
        const std::optional<JsonDocument> nested = SceneReader::ParseDocument(large, "large.json");
        ASSERT_TRUE(scene && nested);
        // Counting the entries proves that the whole text was parsed, so the memory in question
        // was really taken.
        ASSERT_EQ(scene->root().find("objects")->size(), 20000u);
    }
    // The same small text is the last thing parsed before both measurements, so they are taken in
    // like conditions.
    ASSERT_TRUE(SceneReader::ParseDocument(small, "small.json"));
    // The documents of a large text are about ten times its size.
    EXPECT_LT(LiveHeapBytes() - before, static_cast<int64_t>(large.size()));
}
} // namespace
} // namespace AssetTests
