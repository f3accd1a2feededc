/*
 * A click opens the settings window through the Settings singleton; the component has no fields of
 * its own to register.
 */
#include "Brantel/UI/Buttons/Components/OnButtonClickShowSettings.h"

#include "Engine/Core/Log.h"
#include "Brantel/UI/Dialogs/Components/Settings.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnButtonClickShowSettings::OnClick()
{
    using Dialogs::Components::Settings;
    // Instance() is dereferenced below with no test of its own, so this guard must stay ahead of
    // it.
    if (!Settings::IsActive()) {
        Engine::Log::Warning("OnButtonClickShowSettings: no Settings window in the scene", this);
        return;
    }
    Settings::Instance()->Show();
}

void OnButtonClickShowSettings::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OnButtonClickShowSettings, AbstractClasses::OnButtonClick>(
        "Brantel.UI.Buttons.Components.OnButtonClickShowSettings");
}

} // namespace Brantel::UI::Buttons::Components
