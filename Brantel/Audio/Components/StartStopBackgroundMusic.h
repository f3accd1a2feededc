#pragma once
// Starts or stops the game manager's background music when this component is enabled and when
// it is disabled. Without a game manager or its music source it does nothing.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Audio::Components {

class StartStopBackgroundMusic : public Engine::MonoBehaviour {
public:
    enum class ModeType : int32_t { None = 0, Play = 1, Stop = 2 };

    ModeType Enable = ModeType::Play;
    ModeType Disable = ModeType::None;

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static void Apply(ModeType mode);
};

} // namespace Brantel::Audio::Components
