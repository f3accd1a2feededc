/*
 * A click hands AndroidUrl to the engine's OpenURL unchanged. All three addresses are registered
 * as fields, but OnClick reads just that one, so editing the other two does not change what opens
 * here.
 */
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadUrl.h"

#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnButtonClickLoadUrl::OnClick() { Engine::Application::OpenURL(AndroidUrl); }

void OnButtonClickLoadUrl::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickLoadUrl, AbstractClasses::OnButtonClick>(
            "Brantel.UI.Buttons.Components.OnButtonClickLoadUrl")
        .Field("AndroidUrl", &OnButtonClickLoadUrl::AndroidUrl)
        .Field("DesktopUrl", &OnButtonClickLoadUrl::DesktopUrl)
        .Field("IOsUrl", &OnButtonClickLoadUrl::IOsUrl);
}

} // namespace Brantel::UI::Buttons::Components
