#pragma once
// Which buttons DialogInstance::Show provides; the numbers are stored in scene files.

#include <cstdint>

namespace Brantel::UI::Dialogs::Components {

enum class DialogButtonsType : int32_t {
    /// The template's own buttons, untouched.
    Custom = 0,
    Ok = 1,
    OkCancel = 2,
    Cancel = 3,
    YesNo = 4,
    /// One generated button per caller-given text.
    Text = 5
};

} // namespace Brantel::UI::Dialogs::Components
