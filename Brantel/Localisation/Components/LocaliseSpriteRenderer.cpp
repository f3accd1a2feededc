/*
 * Keeps a sprite renderer in step with the language, in the same way as LocaliseImage does for an
 * image: look up once, show, then show again on each message.
 */
#include "Brantel/Localisation/Components/LocaliseSpriteRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation::Components {

void LocaliseSpriteRenderer::Awake()
{
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>())
        m_renderer = Engine::Ref<Engine::SpriteRenderer>(renderer);
    else
        Engine::Log::Error("LocaliseSpriteRenderer: No sprite renderer found on " + gameObject()->name(), this);
    // The first sprite is set here because no language change need ever come.
    ShowSprite();
    RunOnMessage::Awake();
}

bool LocaliseSpriteRenderer::RunMethod(Messages::LocalisationChangedMessage* /*message*/)
{
    ShowSprite();
    return true;
}

void LocaliseSpriteRenderer::ShowSprite()
{
    // Without a renderer the error logged in Awake is the only sign; later messages are passed
    // over quietly.
    if (m_renderer)
        m_renderer->SetSpriteRef(Sprite.GetSprite(true));
}

void LocaliseSpriteRenderer::RegisterType(Engine::TypeRegistry& registry)
{
    // MonoBehaviour is named as the base, passing over the RunOnMessage template.
    registry
        .Class<LocaliseSpriteRenderer, Engine::MonoBehaviour>("Brantel.Localisation.Components.LocaliseSpriteRenderer")
        .Field("Sprite", &LocaliseSpriteRenderer::Sprite);
}

} // namespace Brantel::Localisation::Components
