#pragma once
// Composite formatting: a text with placeholders `{index[,alignment][:format]}` filled from a list
// of values. `{{` and `}}` stand for literal braces. Numbers follow the current culture
// (Culture::Current) and the standard numeric formats D, E, F, G, N, P, R and X with an optional
// precision; any other format is read as a custom digit pattern such as "0.00" or "#,##0".

#include "Brantel/Text/FormatArgument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Text {

class CompositeFormat {
public:
    /// Fills `format`; none when it is malformed or names a missing value, with the reason in `error`.
    static std::optional<std::string> TryFormat(std::string_view format, const std::vector<FormatArgument>& arguments,
                                                std::string& error);

    /// Fills `format`; a malformed format is logged as an error naming it and returned unchanged.
    /// Never throws.
    static std::string Format(std::string_view format, const std::vector<FormatArgument>& arguments);

    /// One value as `{0:format}` shows it; none with the reason in `error` when the format does not apply.
    static std::optional<std::string> FormatValue(const FormatArgument& argument, std::string_view spec,
                                                  std::string& error);

    /// The error text logged by Format for a malformed format string.
    static std::string ErrorText(std::string_view format, std::string_view reason);
};

} // namespace Brantel::Text
