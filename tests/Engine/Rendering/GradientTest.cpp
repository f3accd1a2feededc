/*
 * Checks how a gradient is evaluated and how it is read from JSON. Colour and alpha have separate
 * key lists that are blended independently and joined in the result. The reading test decodes a
 * list with one broken key and then evaluates the gradient to show that the good keys survived.
 */
#include "Engine/Reflection/FieldCodec.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Gradient.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class GradientTest : public Testing::EngineTest {};

void ExpectColorNear(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(GradientTest, BlendsBetweenKeysAndHoldsBeyondTheEnds)
{
    Gradient g;
    // Out of order on purpose.
    g.colorKeys = {{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 1), 0.25f}, {Color(0, 1, 0, 1), 0.5f}};
    g.alphaKeys = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    struct Case {
        float t;
        Color expected;
    };
    // At 0.375, halfway between red at 0.25 and green at 0.5, the colour is half of each while
    // alpha follows its own keys to 0.375. Times -1 and 7 take the values of the end keys.
    for (const Case& c : {Case{-1, {1, 0, 0, 0}}, Case{0, {1, 0, 0, 0}}, Case{0.25f, {1, 0, 0, 0.25f}},
                          Case{0.375f, {0.5f, 0.5f, 0, 0.375f}}, Case{0.5f, {0, 1, 0, 0.5f}},
                          Case{0.75f, {0, 0.5f, 0.5f, 0.75f}}, Case{1, {0, 0, 1, 1}}, Case{7, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(c.t);
        ExpectColorNear(g.Evaluate(c.t), c.expected);
    }
    // Without any keys the result is opaque white.
    ExpectColorNear(Gradient{}.Evaluate(0.3f), Color::white());
}

TEST_F(GradientTest, ReadFromJsonWithBadKeysReported)
{
    const Json data = Json::parse(R"({"colorKeys": [{"color": [0, 0, 0, 1], "time": 0},
                                                    {"color": [1, 1, 1, 1], "time": 1},
                                                    {"color": "red", "time": 0.5}],
                                      "alphaKeys": [{"alpha": 0.5, "time": 0}]})");
    Gradient g;
    TypeRegistry registry;
    ReadContext ctx("Bar.scene.json", registry);
    FieldCodec<Gradient>::Read(data, g, ctx);
    EXPECT_GE(log().CountContaining(LogType::Error, "Bar.scene.json"), 1) << log().Dump();
    // A single alpha key holds for the whole range, so alpha is 0.5 at both ends.
    ExpectColorNear(g.Evaluate(0), Color(0, 0, 0, 0.5f));
    ExpectColorNear(g.Evaluate(1), Color(1, 1, 1, 0.5f));
}

} // namespace
