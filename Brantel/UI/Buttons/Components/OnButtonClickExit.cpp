/*
 * A button component whose click ends the application; it has no settings, so RegisterType gives
 * the registry just the class and its base.
 */
#include "Brantel/UI/Buttons/Components/OnButtonClickExit.h"

#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnButtonClickExit::OnClick() { Engine::Application::Quit(); }

void OnButtonClickExit::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnButtonClickExit, AbstractClasses::OnButtonClick>(
        "Brantel.UI.Buttons.Components.OnButtonClickExit");
}

} // namespace Brantel::UI::Buttons::Components
