/*
 * Turns a format string and its values into text in three layers. TryFormat scans the string and
 * parses each placeholder, FormatValue settles null, bool and text values itself and sends numbers
 * to Standard or Custom, and those use ICU or fmt to produce UTF-8. Locale, symbols and ready
 * formatters sit in one static cache that follows the current culture. Failures travel upwards as
 * an empty optional with the reason in `error`, until Format logs them and hands back the raw
 * string.
 */
#include "Brantel/Text/CompositeFormat.h"

#include "Brantel/Text/Culture.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>

namespace Brantel::Text {

namespace {

// Limits keep hostile format strings from asking for gigabytes of padding or digits.
constexpr int64_t kMaxAlignment = 100000;
constexpr int kMaxPrecision = 100;
constexpr int64_t kMaxIndex = 1000000;

/// The culture's locale with western digits, as the standard formats always use them.
icu::Locale NumberLocale()
{
    // The culture is a free-form name, so a name ICU marks as bogus falls back to the root locale
    // instead of failing the format.
    icu::Locale locale(Culture::Current().c_str());
    if (locale.isBogus())
        locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

std::string Utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The initial values are the fallback LoadSymbols returns when ICU cannot load the symbols of a
// locale.
struct Symbols {
    std::string decimal = ".";
    std::string minus = "-";
    std::string infinity = "\xE2\x88\x9E";
    std::string nan = "NaN";
};

Symbols LoadSymbols(const icu::Locale& locale)
{
    Symbols s;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return s;
    s.decimal = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    s.minus = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    s.infinity = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kInfinitySymbol));
    s.nan = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kNaNSymbol));
    return s;
}

/// What the current culture needs, built once per culture: setting up ICU costs far more than
/// formatting a number.
struct CultureCache {
    // Name the rest of the cache was built for; empty until the first call of Cache.
    std::string culture;
    icu::Locale locale;
    Symbols symbols;
    // Keyed by upper-case format letter and digit count, so "f2" and "F2" share an entry. The
    // culture is not part of the key, which is why a culture change has to clear the map.
    std::map<std::pair<char, int>, icu::number::LocalizedNumberFormatter> formatters;
};

// Returns the one static cache, rebuilt first if the culture differs from the one it was built
// for. The contents are replaced in place, so a reference into it must not be kept across a
// culture change.
CultureCache& Cache()
{
    static CultureCache cache;
    const std::string current = Culture::Current();
    if (cache.culture != current || cache.culture.empty()) {
        cache.culture = current;
        // The locale comes first because the symbols are loaded from it, and formatters made later
        // take it from the cache too.
        cache.locale = NumberLocale();
        cache.symbols = LoadSymbols(cache.locale);
        cache.formatters.clear();
    }
    return cache;
}

const Symbols& CultureSymbols() { return Cache().symbols; }

/// A number as one of the shapes the formatters take.
struct Number {
    // `kind` tells which one of `i`, `u` and `d` holds the value. `isFloat` matters only for Real,
    // where it makes ShortestText print with float precision.
    enum class Kind { Signed, Unsigned, Real } kind = Kind::Signed;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    bool isFloat = false;
};

// Gives none for kinds that are not numbers; FormatValue has already answered those before it
// calls this.
std::optional<Number> AsNumber(const FormatArgument& argument)
{
    Number n;
    switch (argument.kind()) {
    case FormatArgument::Kind::Signed:
        n.i = argument.signedValue();
        return n;
    case FormatArgument::Kind::Unsigned:
        n.kind = Number::Kind::Unsigned;
        n.u = argument.unsignedValue();
        return n;
    case FormatArgument::Kind::Float:
        // Through the float's shortest text, so 0.1f counts as 0.1 and not 0.100000001...
        n.kind = Number::Kind::Real;
        // NaN and the infinities survive the detour, since strtod reads back the "nan" and "inf"
        // that fmt writes.
        n.d = std::strtod(fmt::format("{}", static_cast<float>(argument.realValue())).c_str(), nullptr);
        n.isFloat = true;
        return n;
    case FormatArgument::Kind::Double:
        n.kind = Number::Kind::Real;
        n.d = argument.realValue();
        return n;
    default:
        return std::nullopt;
    }
}

// `from` must not be empty, as an empty text matches at every position. The search resumes after
// the inserted text, so a replacement that contains `from` is not replaced again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from == to)
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// Puts an exponent into the usual "E+XX" shape with at least `digits` digits.
std::string FixExponent(std::string text, bool upper, size_t digits)
{
    // Text without an exponent passes through unchanged, so callers need not check which notation
    // fmt chose.
    const size_t e = text.find_first_of("eE");
    if (e == std::string::npos)
        return text;
    std::string_view rest = std::string_view(text).substr(e + 1);
    char sign = '+';
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        sign = rest[0];
        rest.remove_prefix(1);
    }
    // Leading zeros go first so that the padding below sets the width alone. With digits = 3,
    // "1.5e+07" is cut to "7" and becomes "1.5E+007"; an exponent of "00" keeps one zero and
    // becomes "000". Longer exponents are not cut.
    while (rest.size() > 1 && rest[0] == '0')
        rest.remove_prefix(1);
    std::string out = text.substr(0, e);
    out += upper ? 'E' : 'e';
    out += sign;
    out.append(rest.size() < digits ? digits - rest.size() : 0, '0');
    out += rest;
    return out;
}

/// Shortest text that reads back as the same value, in the culture's symbols.
std::string ShortestText(const Number& n, const Symbols& symbols)
{
    std::string text;
    switch (n.kind) {
    case Number::Kind::Signed:
        text = fmt::format("{}", n.i);
        break;
    case Number::Kind::Unsigned:
        text = fmt::format("{}", n.u);
        break;
    case Number::Kind::Real:
        // NaN and infinity leave early because their fmt texts, "nan" and "inf", are not the
        // culture's symbols.
        if (std::isnan(n.d))
            return symbols.nan;
        if (std::isinf(n.d))
            return n.d < 0 ? symbols.minus + symbols.infinity : symbols.infinity;
        text = n.isFloat ? fmt::format("{}", static_cast<float>(n.d)) : fmt::format("{}", n.d);
        text = FixExponent(text, true, 2);
        break;
    }
    // The decimal point is parked as \x01 while the minus is replaced, so neither replacement can
    // alter what the other inserted. In de_DE, -1.5 goes through "-1\x015" to "-1,5".
    text = ReplaceAll(text, ".", "\x01");
    text = ReplaceAll(text, "-", symbols.minus);
    return ReplaceAll(text, "\x01", symbols.decimal);
}

// Runs a ready formatter on whichever field of `n` is in use. ICU reports failure through
// `status`, which is checked once after formatting and again after the conversion to text.
std::optional<std::string> Icu(const icu::number::LocalizedNumberFormatter& formatter, const Number& n,
                               std::string& error)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::number::FormattedNumber result;
    switch (n.kind) {
    case Number::Kind::Signed:
        result = formatter.formatInt(n.i, status);
        break;
    case Number::Kind::Unsigned: {
        // formatInt takes a signed 64-bit value, so larger magnitudes are passed as decimal
        // digits, which keeps every digit exact.
        const std::string digits = fmt::format("{}", n.u);
        result = formatter.formatDecimal(icu::StringPiece(digits.c_str()), status);
        break;
    }
    case Number::Kind::Real:
        result = formatter.formatDouble(n.d, status);
        break;
    }
    if (U_FAILURE(status)) {
        error = std::string("number formatting failed: ") + u_errorName(status);
        return std::nullopt;
    }
    icu::UnicodeString text = result.toString(status);
    if (U_FAILURE(status)) {
        error = std::string("number formatting failed: ") + u_errorName(status);
        return std::nullopt;
    }
    return Utf8(text);
}

// `digits` is a minimum width filled with zeros: 255 with "X4" gives "00FF", and a longer result
// is not cut.
std::optional<std::string> Hex(const Number& n, bool upper, int digits, std::string& error)
{
    uint64_t bits = 0;
    switch (n.kind) {
    case Number::Kind::Signed:
        // Negative values show their two's complement in 32 bits when they fit there.
        bits = (n.i < 0 && n.i >= INT32_MIN) ? static_cast<uint32_t>(static_cast<int32_t>(n.i))
                                             : static_cast<uint64_t>(n.i);
        break;
    case Number::Kind::Unsigned:
        bits = n.u;
        break;
    case Number::Kind::Real:
        error = "format 'X' needs an integer value";
        return std::nullopt;
    }
    return upper ? fmt::format("{:0{}X}", bits, digits) : fmt::format("{:0{}x}", bits, digits);
}

// Handles one letter with an optional precision; each letter has its own default when `precision`
// is none. The case of the letter affects only the digits of X and the exponent mark of E and of G
// with a precision.
std::optional<std::string> Standard(const Number& n, char letter, std::optional<int> precision, std::string& error)
{
    using namespace icu::number;
    const char upperLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const bool upper = letter == upperLetter;
    const Symbols& symbols = CultureSymbols();
    const bool integral = n.kind != Number::Kind::Real;
    // NaN and infinity have no digits to lay out, so the precision is ignored. X and D are left
    // out so that they still report that they need an integer.
    if (n.kind == Number::Kind::Real && (std::isnan(n.d) || std::isinf(n.d)) && upperLetter != 'X' &&
        upperLetter != 'D')
        return ShortestText(n, symbols);

    // The ICU-backed formats, one formatter per culture, letter and precision.
    auto icuFormat = [&](int digits) -> std::optional<std::string> {
        CultureCache& cache = Cache();
        const auto key = std::make_pair(upperLetter, digits);
        auto it = cache.formatters.find(key);
        if (it == cache.formatters.end()) {
            // ICU rounds halves to even by default; half-up makes 0.125 with F2 come out as 0.13
            // instead of 0.12.
            const LocalizedNumberFormatter base =
                NumberFormatter::withLocale(cache.locale).roundingMode(UNUM_ROUND_HALFUP);
            // D pads the integer digits without counting the sign, so -42 with D5 gives -00042. N
            // groups even where a locale leaves four-digit numbers ungrouped. The last branch is
            // P: the percent unit only adds the sign, so the scale by 10^2 is needed to turn 0.256
            // into 25.60% in en_US.
            LocalizedNumberFormatter made =
                upperLetter == 'D' ? base.grouping(UNUM_GROUPING_OFF)
                                         .precision(Precision::integer())
                                         .integerWidth(IntegerWidth::zeroFillTo(digits))
                : upperLetter == 'F' ? base.grouping(UNUM_GROUPING_OFF).precision(Precision::fixedFraction(digits))
                : upperLetter == 'N'
                    ? base.grouping(UNUM_GROUPING_ON_ALIGNED).precision(Precision::fixedFraction(digits))
                    : base.grouping(UNUM_GROUPING_ON_ALIGNED)
                          .unit(icu::NoUnit::percent())
                          .scale(Scale::powerOfTen(2))
                          .precision(Precision::fixedFraction(digits));
            // A formatter is built once per key and culture; later calls with the same letter and
            // digits only run it.
            it = cache.formatters.emplace(key, std::move(made)).first;
        }
        return Icu(it->second, n, error);
    };
    switch (upperLetter) {
    case 'D': {
        if (!integral) {
            error = "format 'D' needs an integer value";
            return std::nullopt;
        }
        return icuFormat(precision.value_or(1));
    }
    case 'F':
    case 'N':
    case 'P':
        return icuFormat(precision.value_or(2));
    case 'X':
        return Hex(n, upper, precision.value_or(0), error);
    case 'E': {
        const double value = n.kind == Number::Kind::Real     ? n.d
                             : n.kind == Number::Kind::Signed ? static_cast<double>(n.i)
                                                              : static_cast<double>(n.u);
        // fmt writes the mantissa and a short exponent, then FixExponent widens it to three
        // digits: 12345.678 with E becomes 1.234568e+04 and then 1.234568E+004.
        std::string text = fmt::format("{:.{}e}", value, precision.value_or(6));
        text = FixExponent(text, upper, 3);
        text = ReplaceAll(text, ".", "\x01");
        text = ReplaceAll(text, "-", symbols.minus);
        return ReplaceAll(text, "\x01", symbols.decimal);
    }
    case 'G':
    case 'R': {
        // Integers ignore a precision given to G, and R ignores it for every number. Only a real
        // number with a nonzero G precision goes on to the rounding below.
        if (!precision || *precision == 0 || integral || upperLetter == 'R')
            return ShortestText(n, symbols);
        // The precision counts significant digits, and fmt switches to an exponent when the number
        // needs more: 1234.5 gives 1234.5 with G5 but 1.23E+03 with G3.
        std::string text = fmt::format("{:.{}g}", n.d, *precision);
        text = FixExponent(text, upper, 2);
        text = ReplaceAll(text, ".", "\x01");
        text = ReplaceAll(text, "-", symbols.minus);
        return ReplaceAll(text, "\x01", symbols.decimal);
    }
    default:
        error = fmt::format("unknown format specifier '{}'", letter);
        return std::nullopt;
    }
}

// Takes any spec that is not a letter plus digits as an ICU decimal pattern: "#,##0.00" shows
// 1234.5 as 1,234.50 in en_US. The pattern is parsed anew on each call, as only standard formats
// are cached.
std::optional<std::string> Custom(const Number& n, std::string_view pattern, std::string& error)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols* symbols = new icu::DecimalFormatSymbols(Cache().locale, status);
    if (U_FAILURE(status)) {
        // Here no format object has taken the symbols yet, so they are freed by hand. Once passed
        // to the DecimalFormat constructor they belong to it, even if the pattern is rejected, and
        // must not be deleted again.
        delete symbols;
        error = "no number symbols for the culture";
        return std::nullopt;
    }
    UParseError parseError{};
    icu::DecimalFormat format(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))), symbols,
        parseError, status);
    if (U_FAILURE(status)) {
        error = fmt::format("invalid number pattern '{}'", pattern);
        return std::nullopt;
    }
    // Matches the rounding of the ICU-backed standard formats, so "0.00" and F2 agree on halves.
    format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    icu::UnicodeString out;
    switch (n.kind) {
    case Number::Kind::Signed:
        format.format(static_cast<int64_t>(n.i), out);
        break;
    case Number::Kind::Unsigned:
        format.format(static_cast<double>(n.u), out);
        break;
    case Number::Kind::Real:
        format.format(n.d, out);
        break;
    }
    return Utf8(out);
}

/// Whether `spec` is a letter and up to three digits: a standard format rather than a pattern.
bool IsStandardSpec(std::string_view spec)
{
    // The size limit also keeps the number short enough for atoi. "F2" passes, while "0.00" and
    // "N1000" do not and are read as patterns.
    if (spec.empty() || spec.size() > 4 || !std::isalpha(static_cast<unsigned char>(spec[0])))
        return false;
    for (size_t i = 1; i < spec.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(spec[i])))
            return false;
    return true;
}

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. Alignment
// is measured this way, so a multi-byte minus or separator takes one column.
size_t CodePoints(std::string_view text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

// Null, bool and text values ignore `spec` altogether, so even a spec that would be invalid for a
// number gives no error for them.
std::optional<std::string> CompositeFormat::FormatValue(const FormatArgument& argument, std::string_view spec,
                                                        std::string& error)
{
    switch (argument.kind()) {
    case FormatArgument::Kind::Null:
        return std::string();
    case FormatArgument::Kind::Bool:
        return std::string(argument.boolValue() ? "True" : "False");
    case FormatArgument::Kind::Text:
        return argument.text();
    default:
        break;
    }
    const std::optional<Number> n = AsNumber(argument);
    if (!n) {
        error = "value of unknown kind";
        return std::nullopt;
    }
    if (spec.empty())
        return ShortestText(*n, CultureSymbols());
    if (IsStandardSpec(spec)) {
        std::optional<int> precision;
        if (spec.size() > 1) {
            const int p = std::atoi(std::string(spec.substr(1)).c_str());
            // The spec check lets through up to 999, so 101 to 999 are refused here rather than
            // clamped.
            if (p > kMaxPrecision) {
                error = fmt::format("precision {} is above {}", p, kMaxPrecision);
                return std::nullopt;
            }
            precision = p;
        }
        return Standard(*n, spec[0], precision, error);
    }
    return Custom(*n, spec, error);
}

// Walks the string once, with `i` always at the next unread character. Text built so far is
// dropped on the first error. As an example, "{0,-6:F1}|" with 2.25 formats to 2.3 and is padded
// to "2.3   |".
std::optional<std::string> CompositeFormat::TryFormat(std::string_view format,
                                                      const std::vector<FormatArgument>& arguments, std::string& error)
{
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    const size_t size = format.size();
    while (i < size) {
        const char c = format[i];
        // Outside a placeholder a closing brace is valid only when doubled. "{0}}}" gives the
        // value and one brace, while "{0}}" fails on its last character.
        if (c == '}') {
            if (i + 1 < size && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            error = fmt::format("unmatched '}}' at position {}", i);
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < size && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t start = i;
        ++i;
        auto skipSpaces = [&] {
            while (i < size && format[i] == ' ')
                ++i;
        };
        // Needs at least one digit and leaves `i` after the last one. The limit is checked after
        // every digit, so `value` stops long before it could overflow, however many digits follow.
        auto readNumber = [&](int64_t limit, int64_t& value) {
            const size_t first = i;
            value = 0;
            while (i < size && std::isdigit(static_cast<unsigned char>(format[i]))) {
                value = value * 10 + (format[i] - '0');
                if (value > limit)
                    return false;
                ++i;
            }
            return i > first;
        };
        int64_t index = 0;
        // No spaces are skipped before the index, so "{ 0}" is an error although "{0 }" is
        // accepted.
        if (!readNumber(kMaxIndex, index)) {
            error = fmt::format("placeholder at position {} has no valid index", start);
            return std::nullopt;
        }
        skipSpaces();
        int64_t alignment = 0;
        if (i < size && format[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < size && format[i] == '-') {
                left = true;
                ++i;
            }
            if (!readNumber(kMaxAlignment, alignment)) {
                error = fmt::format("placeholder at position {} has no valid alignment", start);
                return std::nullopt;
            }
            if (left)
                alignment = -alignment;
            skipSpaces();
        }
        std::string_view spec;
        if (i < size && format[i] == ':') {
            const size_t specStart = ++i;
            // The spec runs to the next brace of either kind, so it cannot contain one; an opening
            // brace ends up in the "not closed" error below. Spaces after the colon stay part of
            // the spec.
            while (i < size && format[i] != '}' && format[i] != '{')
                ++i;
            spec = format.substr(specStart, i - specStart);
        }
        if (i >= size || format[i] != '}') {
            error = fmt::format("placeholder at position {} is not closed", start);
            return std::nullopt;
        }
        ++i;
        // The placeholder is checked in full before its index is compared with the values, so a
        // syntax error is reported ahead of a missing value.
        if (index >= static_cast<int64_t>(arguments.size())) {
            error = fmt::format("placeholder {{{}}} has no value ({} given)", index, arguments.size());
            return std::nullopt;
        }
        std::optional<std::string> value = FormatValue(arguments[static_cast<size_t>(index)], spec, error);
        if (!value)
            return std::nullopt;
        // The sign of the alignment only picks the side: negative pads on the right, positive on
        // the left. A value already as wide as asked is kept whole.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = CodePoints(*value);
        if (length < width) {
            const std::string padding(width - length, ' ');
            *value = alignment < 0 ? *value + padding : padding + *value;
        }
        out += *value;
    }
    return out;
}

std::string CompositeFormat::ErrorText(std::string_view format, std::string_view reason)
{
    return fmt::format("Invalid format string \"{}\": {}", format, reason);
}

// An exception from formatting ends like a malformed string: its message becomes the logged reason
// and the caller gets the unfilled format.
std::string CompositeFormat::Format(std::string_view format, const std::vector<FormatArgument>& arguments)
{
    std::string error;
    try {
        if (std::optional<std::string> text = TryFormat(format, arguments, error))
            return std::move(*text);
    } catch (const std::exception& e) {
        error = e.what();
    }
    Engine::Log::Error(ErrorText(format, error));
    return std::string(format);
}

} // namespace Brantel::Text
