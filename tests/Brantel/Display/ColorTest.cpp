/*
 * Checks colour conversion between RGB and HSV, HSV equality, hex parsing and printing, and
 * blending through HSV. The tests stand alone: each builds its colours inline and compares the
 * results channel by channel or exactly. The parsing test also reads the captured log, because a
 * rejected string shows up both as a returned colour and as an error entry.
 */
#include "Brantel/Display/ColorExtension.h"
#include "Brantel/Display/ColorHSV.h"
#include "Brantel/Display/ColorHelper.h"

#include "support/BrantelTest.h"

using namespace Brantel::Display;
using Engine::Color;
using Engine::Color32;

namespace {

class ColorTest : public Testing::BrantelTest {};

void ExpectColorNear(Color actual, Color expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(ColorTest, HsvRoundTripsThroughRgb)
{
    const ColorHSV red = ColorExtension::ToHSV(Color::red());
    EXPECT_NEAR(red.h, 0, 1e-6f);
    EXPECT_NEAR(red.s, 1, 1e-6f);
    EXPECT_NEAR(red.v, 1, 1e-6f);
    ExpectColorNear(red.ToRGB(), Color::red());

    for (const Color c : {Color(0.2f, 0.7f, 0.3f, 0.5f), Color(0.9f, 0.1f, 0.6f, 1), Color(0.1f, 0.2f, 0.8f, 0),
                          Color(0.5f, 0.5f, 0.5f, 1), Color(1, 1, 0, 1), Color::black()}) {
        // Names the colour in a failure, since all six share the assertion below.
        SCOPED_TRACE(ColorHSV(c).ToString());
        // The set covers alpha 0, 0.5 and 1, and also grey and black, which have no hue of their
        // own and must still come back unchanged.
        ExpectColorNear(static_cast<Color>(ColorHSV(c)), c);
    }
    // Hue thirds: green at 1/3, blue at 2/3.
    EXPECT_NEAR(ColorHSV(Color::green()).h, 1.0f / 3, 1e-6f);
    EXPECT_NEAR(ColorHSV(Color::blue()).h, 2.0f / 3, 1e-6f);
    const Engine::Vector3 cyan = ColorHSV::HUEtoRGB(0.5f);
    EXPECT_EQ(cyan, Engine::Vector3(0, 1, 1));

    // Compared exactly, so a byte that came back even one step lower through rounding would fail.
    const Color32 bytes(10, 200, 255, 5);
    EXPECT_EQ(static_cast<Color32>(ColorHSV(bytes)), bytes);
}

TEST_F(ColorTest, EqualityIgnoresHueOfBlacksAndGreys)
{
    // With value 0, hue and saturation are both ignored. With saturation 0 only hue is, so 0.5 and
    // 0.6 grey still differ, and alpha counts even for black.
    EXPECT_EQ(ColorHSV(0.3f, 0.5f, 0, 1), ColorHSV(0.9f, 0.1f, 0, 1));
    EXPECT_EQ(ColorHSV(0.3f, 0, 0.5f, 1), ColorHSV(0.7f, 0, 0.5f, 1));
    EXPECT_NE(ColorHSV(0.3f, 0, 0.5f, 1), ColorHSV(0.3f, 0, 0.6f, 1));
    EXPECT_NE(ColorHSV(0.3f, 0.5f, 0, 1), ColorHSV(0.3f, 0.5f, 0, 0.9f));
    EXPECT_NE(ColorHSV(0.3f, 0.5f, 0.5f, 1), ColorHSV(0.4f, 0.5f, 0.5f, 1));
    EXPECT_EQ(ColorHSV(0.3f, 0.5f, 0.5f, 1), ColorHSV(0.3f, 0.5f, 0.5f, 1));
    EXPECT_EQ(ColorHSV(0.12345f, 1, 0.5f, 1).ToString(), "HSVA: (0.123, 1.000, 0.500, 1.000)");
}

TEST_F(ColorTest, ParsesHexColourStrings)
{
    // The last pair is alpha: 0x80 is 128, and 128 / 255 is 0.50196.
    ExpectColorNear(ColorHelper::ParseColorString("#FF000080"), Color(1, 0, 0, 0.50196f), 1e-5f);
    EXPECT_EQ(ColorHelper::ParseColorString("00FF00"), Color::green());
    EXPECT_EQ(ColorHelper::ParseColorString("#0a0B0c"), Color(10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1));
    // Absent or empty text counts as black and logs nothing, unlike malformed text, which gives
    // clear and one error.
    EXPECT_EQ(ColorHelper::ParseColorString(""), Color::black());
    EXPECT_EQ(ColorHelper::ParseColorString(std::nullopt), Color::black());
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0);

    // "12 45 " has the right length of six, so checking length alone would let it through.
    for (const char* bad : {"#GG0000", "#F", "12 45 ", "#FFFF"}) {
        SCOPED_TRACE(bad);
        // Without this the count of one would include errors from the strings before.
        log().Clear();
        EXPECT_EQ(ColorHelper::ParseColorString(bad), Color::clear());
        EXPECT_EQ(
            log().CountContaining(Engine::LogType::Error, std::string("Unable to convert ") + bad + " to Color. "), 1)
            << log().Dump();
    }
}

TEST_F(ColorTest, HexStringWithAndWithoutAlpha)
{
    EXPECT_EQ(ColorHelper::HexString(Color32(10, 200, 255, 5), false), "#0AC8FF");
    EXPECT_EQ(ColorHelper::HexString(Color32(10, 200, 255, 5), true), "#0AC8FF05");
    EXPECT_EQ(ColorHelper::ParseColorString(ColorHelper::HexString(Color32(10, 200, 255, 5), true)),
              Color32(10, 200, 255, 5).ToColor());
}

TEST_F(ColorTest, LerpHsvTakesTheShortWayRoundAndEndsAtBothEnds)
{
    // The direct gap is 0.8, but through 0 it is only 0.2, so the halfway hue is 0.9 + 0.1, which
    // is 0 again.
    const ColorHSV from(0.9f, 1, 1, 1), to(0.1f, 1, 1, 1);
    const ColorHSV middle = ColorHelper::LerpHSV(from, to, 0.5f);
    // The hue may land just above 0 or just below 1. Adding a half and wrapping puts both near
    // 0.5, while cyan would land near 0.
    EXPECT_NEAR(std::fmod(middle.h + 0.5f, 1.0f), 0.5f, 1e-4f) << "hue 0 (red), not 0.5 (cyan)";
    ExpectColorNear(ColorHelper::LerpHSV(from, to, 0.5f), Color::red());
    // Across 0 the other way round, and without crossing.
    EXPECT_NEAR(ColorHSV(ColorHelper::LerpHSV(to, from, 0.25f)).h, 0.05f, 1e-4f);
    EXPECT_NEAR(ColorHSV(ColorHelper::LerpHSV(ColorHSV(0.2f, 1, 1, 1), ColorHSV(0.4f, 1, 1, 1), 0.5f)).h, 0.3f, 1e-4f);

    // Saturation, value and alpha follow t from the first colour to the second in either hue order.
    const ColorHSV a(0.7f, 0.2f, 0.4f, 0), b(0.3f, 1, 1, 1);
    ExpectColorNear(ColorHelper::LerpHSV(a, b, 0), a.ToRGB());
    ExpectColorNear(ColorHelper::LerpHSV(a, b, 1), b.ToRGB());
    // Alpha runs from 0 to 1 here, so a quarter of the way is 0.25.
    EXPECT_NEAR(ColorHelper::LerpHSV(a, b, 0.25f).a, 0.25f, 1e-6f);
}

} // namespace
