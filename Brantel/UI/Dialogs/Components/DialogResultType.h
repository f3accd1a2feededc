#pragma once
// How a dialog was closed; the numbers are stored in scene files and read by callers.

#include <cstdint>

namespace Brantel::UI::Dialogs::Components {

enum class DialogResultType : int32_t { Ok = 0, Cancel = 1, Yes = 2, No = 3, Custom = 4 };

} // namespace Brantel::UI::Dialogs::Components
