/*
 * Makes two rating prompts callable by name through the type registry and passes each call on to a
 * new GameFeedback.
 */
#include "Brantel/Social/Components/ShowGameFeedback.h"

#include "Brantel/Social/GameFeedback.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Social::Components {

void ShowGameFeedback::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowGameFeedback, Engine::MonoBehaviour>("Brantel.Social.Components.ShowGameFeedback")
        .Method("GameFeedbackUnsureIfTheyLike", &ShowGameFeedback::GameFeedbackUnsureIfTheyLike)
        .Method("GameFeedbackAssumeTheyLike", &ShowGameFeedback::GameFeedbackAssumeTheyLike);
}

// The temporary is gone once this line ends, while the dialog may still be open; the answer
// reaches a static callback, which needs no living object.
void ShowGameFeedback::GameFeedbackUnsureIfTheyLike() { GameFeedback().GameFeedbackUnsureIfTheyLike(); }

void ShowGameFeedback::GameFeedbackAssumeTheyLike() { GameFeedback().GameFeedbackAssumeTheyLike(); }

} // namespace Brantel::Social::Components
