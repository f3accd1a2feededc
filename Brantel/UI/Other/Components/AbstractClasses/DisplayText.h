#pragma once
// Shared by the animated displays: reading their format and writing a value into it.

#include "Brantel/Text/FormatArgument.h"

#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Brantel::UI::Other::Components::AbstractClasses {

namespace DisplayText {
/// The localised text of `key`, the key itself when missing; none for no key or an empty one.
std::optional<std::string> FormatFor(const std::optional<std::string>& key);
/// Writes `value` into `text`: through `format` ({0} is the value) when there is one, else as
/// its plain decimal text. Nothing without a widget.
void Show(Engine::Text* text, const std::optional<std::string>& format, const Text::FormatArgument& value);
} // namespace DisplayText

} // namespace Brantel::UI::Other::Components::AbstractClasses
