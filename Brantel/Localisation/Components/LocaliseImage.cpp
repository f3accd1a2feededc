/*
 * Keeps an image in step with the language: Awake finds the image and shows the first sprite, and
 * each change message shows it again.
 */
#include "Brantel/Localisation/Components/LocaliseImage.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Localisation::Components {

void LocaliseImage::Awake()
{
    if (auto* image = GetComponent<Engine::Image>())
        m_image = Engine::Ref<Engine::Image>(image);
    else
        Engine::Log::Error("LocaliseImage: No image component found on " + gameObject()->name(), this);
    // Must follow the lookup above, since ShowSprite does nothing while m_image is empty.
    ShowSprite();
    RunOnMessage::Awake();
}

bool LocaliseImage::RunMethod(Messages::LocalisationChangedMessage* /*message*/)
{
    ShowSprite();
    return true;
}

void LocaliseImage::ShowSprite()
{
    // Also covers an image destroyed after Awake, when a later message still arrives.
    if (m_image)
        m_image->SetSprite(Sprite.GetSprite(true));
}

void LocaliseImage::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LocaliseImage, Engine::MonoBehaviour>("Brantel.Localisation.Components.LocaliseImage")
        .Field("Sprite", &LocaliseImage::Sprite);
}

} // namespace Brantel::Localisation::Components
