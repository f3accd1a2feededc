/*
 * Turns a moment into fixed-width text and back. Every field has a fixed place, so the parser
 * first checks the shape of the whole text, then reads numbers by position, and last checks that
 * they name a real date and time.
 */
#include "Brantel/FreePrize/InvariantDateText.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

namespace Brantel::FreePrize {

using namespace std::chrono;

std::string FormatInvariantDate(DateTime moment)
{
    // Floor rounds towards the past even before 1970, so the time of day below is never negative:
    // half a second before 1970 gives 12/31/1969 23:59:59.
    const auto seconds = floor<std::chrono::seconds>(moment);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> ParseInvariantDate(std::string_view text)
{
    // "MM/dd/yyyy HH:mm:ss": digits where the pattern has 'd', the separators exactly.
    constexpr std::string_view pattern = "dd/dd/dddd dd:dd:dd";
    // The loop and the fixed offsets below index without checks of their own and rely on this
    // length.
    if (text.size() != pattern.size())
        return std::nullopt;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return std::nullopt;
    }
    // Needs no error path, since the loop has proved these places are digits; for "12/17/2026
    // 22:38:56", number(6, 4) gives 2026.
    auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // Building the date checks nothing; 02/30 is held as it stands until ok() refuses it.
    const year_month_day date{year{number(6, 4)}, month{static_cast<unsigned>(number(0, 2))},
                              day{static_cast<unsigned>(number(3, 2))}};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // The clock's own range (nanoseconds from 1970) ends in 1677 and 2262.
    if (!date.ok() || date.year() < year{1700} || date.year() > year{2200} || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime{sys_days{date} + hours{hour} + minutes{minute} + std::chrono::seconds{second}};
}

} // namespace Brantel::FreePrize
