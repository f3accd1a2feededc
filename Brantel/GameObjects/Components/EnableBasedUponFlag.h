#pragma once
// Shows one of two scene objects depending on a flag in the preferences store.

#include "Brantel/GameObjects/Components/AbstractClasses/EnableDisableGameObject.h"

#include <string>

namespace Brantel::GameObjects::Components {

class EnableBasedUponFlag : public AbstractClasses::EnableDisableGameObject {
public:
    /// The preference flag.
    std::string Key;

    bool IsConditionMet() override;
    /// For UI binding. The objects shown change at the component's next run, not here.
    void SetFlag();
    void ClearFlag();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components
