/*
 * Finds each named child below a dialog and writes the localised text into its text widget.
 */
#include "Brantel/UI/Dialogs/DialogLabels.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/UI/Text.h"

#include <string>

namespace Brantel::UI::Dialogs {

void DialogLabels::Apply(Engine::GameObject* root, std::initializer_list<DialogLabel> labels)
{
    if (!root)
        return;
    for (const DialogLabel& label : labels) {
        Engine::GameObject* child = GameObjects::GameObjectHelper::GetChildNamedGameObject(root, label.child, true);
        auto* text = child ? child->GetComponentInChildren<Engine::Text>(true) : nullptr;
        // A missing child is not an error: a template without a "Quit" button just skips that
        // entry and gets the remaining labels.
        if (!text)
            continue;
        if (std::optional<std::string> value = Localisation::GlobalLocalisation::GetText(label.key))
            text->SetText(*value);
    }
}

} // namespace Brantel::UI::Dialogs
