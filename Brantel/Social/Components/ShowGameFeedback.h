#pragma once
// Rating prompts for buttons: each operation asks in a new GameFeedback.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Social::Components {

class ShowGameFeedback : public Engine::MonoBehaviour {
public:
    void GameFeedbackUnsureIfTheyLike();
    void GameFeedbackAssumeTheyLike();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Social::Components
