#pragma once
// The text form the free prize stores its moments in: month/day/year hours:minutes:seconds with
// two-digit month, day and time parts, a four-digit year and a 24-hour clock, always in UTC
// (for example "12/17/2026 22:38:56"). Sub-second parts are dropped when writing.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Brantel::FreePrize {

using DateTime = std::chrono::system_clock::time_point;

/// `moment` in the stored form, truncated to the whole second.
std::string FormatInvariantDate(DateTime moment);
/// The moment a stored text names; none when the text is not exactly in the stored form or
/// names no real date (such as 02/30/2026) or time, or a year outside 1700..2200.
std::optional<DateTime> ParseInvariantDate(std::string_view text);

} // namespace Brantel::FreePrize
