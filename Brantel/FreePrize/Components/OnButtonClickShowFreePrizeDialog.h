#pragma once
// A button that opens the free prize dialog. The click of the button widget on its own scene
// object is bound when the component first starts.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::FreePrize::Components {

class OnButtonClickShowFreePrizeDialog : public Engine::MonoBehaviour {
public:
    void Start() override;
    /// FreePrizeManager::ShowFreePrizeDialog (nothing without a free prize manager).
    virtual void OnClick();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::FreePrize::Components
