#pragma once
// Fixed labels of the framework's dialog templates, set from localisation keys when a window
// is shown, so they follow the current language. A key without a text leaves the template's
// own label, so a game's template with its own words keeps them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Brantel::UI::Dialogs {

struct DialogLabel {
    /// Name of the object below the dialog whose text (or whose child's text) is the label.
    std::string_view child;
    std::string key;
};

class DialogLabels {
public:
    static void Apply(Engine::GameObject* root, std::initializer_list<DialogLabel> labels);
};

} // namespace Brantel::UI::Dialogs
