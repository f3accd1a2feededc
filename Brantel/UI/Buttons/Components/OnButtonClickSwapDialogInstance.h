#pragma once
// Swaps one dialog for another when clicked, if the first is shown.

#include "Brantel/UI/Buttons/Components/AbstractClasses/OnButtonClick.h"
#include "Brantel/UI/Dialogs/Components/DialogInstance.h"

namespace Brantel::UI::Buttons::Components {

class OnButtonClickSwapDialogInstance : public AbstractClasses::OnButtonClick {
public:
    Engine::Ref<Dialogs::Components::DialogInstance> Source;
    Engine::Ref<Dialogs::Components::DialogInstance> Target;

    void OnClick() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Buttons::Components
