#pragma once
// Base of the buttons that do one thing when clicked: at the first frame it follows the clicks
// of the button widget on its own object and runs OnClick for each.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Buttons::Components::AbstractClasses {

class OnButtonClick : public Engine::MonoBehaviour {
public:
    void Start() override;
    void OnDestroy() override;

    /// What a click does.
    virtual void OnClick() = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Button> m_button;
    int32_t m_listener = -1;
};

} // namespace Brantel::UI::Buttons::Components::AbstractClasses
