/*
 * Pins the date text as a strict two-way form: a moment is written as month/day/year and a 24-hour
 * UTC time, and only that exact form of a real moment is read back.
 */
#include "Brantel/FreePrize/InvariantDateText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

using Brantel::FreePrize::DateTime;
using Brantel::FreePrize::FormatInvariantDate;
using Brantel::FreePrize::ParseInvariantDate;
using namespace std::chrono;

namespace {

TEST(InvariantDateTextTest, WritesTwoDigitPartsInUtcAndReadsThemBack)
{
    const DateTime moment = sys_days{year{2026} / December / 17} + hours{22} + minutes{38} + seconds{56};
    // The zone-free sys_days value is written unshifted, so 22:38:56 stays 22:38:56 whatever the
    // machine's local zone.
    EXPECT_EQ(FormatInvariantDate(moment), "12/17/2026 22:38:56");
    EXPECT_EQ(FormatInvariantDate(moment + milliseconds{999}), "12/17/2026 22:38:56") << "parts of a second drop";
    EXPECT_EQ(FormatInvariantDate(sys_days{year{2027} / March / 4} + hours{7}), "03/04/2027 07:00:00");
    EXPECT_EQ(ParseInvariantDate("12/17/2026 22:38:56"), moment);
    EXPECT_EQ(ParseInvariantDate("02/29/2028 00:00:00"), DateTime{sys_days{year{2028} / February / 29}});
}

TEST(InvariantDateTextTest, AnythingButTheExactFormOfARealMomentIsRefused)
{
    // Each text breaks one rule, such as a missing zero, a trailing space, month 17 or February
    // 30.
    for (const char* text : {"", "12/17/2026", "1/7/2026 22:38:56", "12/17/2026 22:38:56 ", "12-17-2026 22:38:56",
                             "17/12/2026 22:38:56", "02/30/2026 10:00:00", "12/17/2026 24:00:00", "12/17/2026 23:60:00",
                             "12/17/2026 23:59:60", "12/17/9999 10:00:00", "ab/cd/efgh ij:kl:mn"})
        EXPECT_EQ(ParseInvariantDate(text), std::nullopt) << text;
}

} // namespace
