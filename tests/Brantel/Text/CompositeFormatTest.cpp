/*
 * Tests the formatter that fills placeholders such as {0}, {0,5} and {0:F2} in the manner of .NET
 * composite formatting. TryFormat gives back either the text or nothing plus an error, while
 * Format logs the error and returns the format unchanged. Separators come from the current
 * culture, a shared setting that the tests pin before formatting and that a restart of the runtime
 * clears.
 */
#include "Brantel/Text/CompositeFormat.h"
#include "Brantel/Text/Culture.h"
#include "support/EngineTest.h"

#include <limits>

using Brantel::Text::CompositeFormat;
using Brantel::Text::Culture;
using Brantel::Text::FormatArgument;

namespace {

class CompositeFormatTest : public Testing::EngineTest {};

// One row of the table: the culture to pin, the format with its arguments, and the exact UTF-8
// bytes expected.
struct Case {
    const char* culture;
    const char* format;
    std::vector<FormatArgument> arguments;
    const char* expected;
};

TEST_F(CompositeFormatTest, FillsPlaceholdersAndFormatsNumbersInTheCulture)
{
    // A null argument gives empty text, hence the two spaces in "True  2.5". A width of 5 pads on
    // the left and -5 on the right. Negative integers in X format show their 32-bit two's
    // complement, so -1 is FFFFFFFF. The French result is split into several literals because the
    // digits after \xAF would otherwise be read as part of the escape.
    const Case cases[] = {
        {"en_US", "Level {0}", {3}, "Level 3"},
        {"en_US", "{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"en_US", "{{0}} is literal, }}{{ too", {1}, "{0} is literal, }{ too"},
        {"en_US", "[{0,5}] [{0,-5}] [{1,3}]", {42, "\xC3\xA9t\xC3\xA9"}, "[   42] [42   ] [\xC3\xA9t\xC3\xA9]"},
        {"en_US", "{0} {1} {2}", {true, nullptr, 2.5f}, "True  2.5"},
        {"en_US", "{0}", {0.1f}, "0.1"},
        {"en_US", "{0}", {-1.25}, "-1.25"},
        {"en_US", "{0:F2}|{0:F0}|{1:F3}|{2:F}", {2.345, 7, 1.0f / 3.0f}, "2.35|2|7.000|0.33"},
        {"en_US", "{0:N2}|{0:n0}|{1:N}", {1234567.891, -9876}, "1,234,567.89|1,234,568|-9,876.00"},
        {"de_DE", "{0:N2}|{0:F1}|{0}", {1234567.891}, "1.234.567,89|1234567,9|1234567,891"},
        {"fr_FR",
         "{0:N0}",
         {1234567},
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567"},
        {"es_ES", "{0:N0}", {1234}, "1.234"},
        {"en_US", "{0:D5}|{1:D}|{1:d3}", {42, -7}, "00042|-7|-007"},
        {"en_US", "{0:X}|{0:x4}|{1:X}|{2:X2}", {255, -1, 10u}, "FF|00ff|FFFFFFFF|0A"},
        {"en_US", "{0:E2}|{0:e}", {12345.678}, "1.23E+004|1.234568e+004"},
        {"en_US", "{0:P1}", {0.256}, "25.6%"},
        {"en_US", "{0:0.00}|{1:00}|{2:#,##0}", {3.14159, 7, 1234567}, "3.14|07|1,234,567"},
        {"en_US", "{0,8:F2}|", {3.14159}, "    3.14|"},
        {"en_US", "{0:F3}", {std::string("text ignores formats")}, "text ignores formats"},
        {"en_US", "{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"en_US", "no placeholders", {}, "no placeholders"},
    };
    for (const Case& c : cases) {
        // Pinned for each row, since the culture set by the row before stays in force.
        Culture::SetCurrent(c.culture);
        std::string error;
        const std::optional<std::string> text = CompositeFormat::TryFormat(c.format, c.arguments, error);
        ASSERT_TRUE(text.has_value()) << c.format << ": " << error;
        EXPECT_EQ(*text, c.expected) << c.format << " in " << c.culture;
    }
}

TEST_F(CompositeFormatTest, MalformedFormatIsLoggedByNameAndReturnedUnformatted)
{
    Culture::SetCurrent("en_US");
    // The rows cover unclosed and stray braces, missing or non-numeric indexes, an index past the
    // arguments, integer formats given fractions, an unknown specifier, and widths, precisions and
    // indexes that are too large.
    const std::pair<const char*, std::vector<FormatArgument>> cases[] = {
        {"Level {0", {1}},     {"Level 0}", {1}},      {"Level {}", {1}}, {"Level {x}", {1}}, {"Level {1}", {1}},
        {"{0,}", {1}},         {"{0:D2}", {2.5}},      {"{0:X}", {1.5f}}, {"{0:Q3}", {1}},    {"{0:F999}", {1}},
        {"{0,99999999}", {1}}, {"{99999999999}", {1}}, {"{0:F2{", {1}},
    };
    for (const auto& [format, arguments] : cases) {
        // Clearing the log lets each row demand exactly one error of its own.
        log().Clear();
        EXPECT_EQ(CompositeFormat::Format(format, arguments), format);
        ASSERT_EQ(log().Count(Engine::LogType::Error), 1) << format << "\n" << log().Dump();
        EXPECT_EQ(
            log().CountContaining(Engine::LogType::Error, std::string("Invalid format string \"") + format + "\""), 1)
            << log().Dump();
    }
}

TEST_F(CompositeFormatTest, CultureFollowsTheProcessUntilPinnedAndResetsWithTheRuntime)
{
    Culture::SetCurrent("de_DE");
    EXPECT_EQ(Culture::Current(), "de_DE");
    RestartRuntime();
    // The culture is now the one of the process, which varies by machine, so the test asks just
    // that it is no longer the pinned one and is not empty.
    EXPECT_NE(Culture::Current(), "de_DE");
    EXPECT_FALSE(Culture::Current().empty());
}

} // namespace
