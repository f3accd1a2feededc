#pragma once
// Shows the picture of the current language on the sprite renderer of its object, again on every
// language change.

#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Localisation/ObjectModel/LocalisableSprite.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Localisation::Components {

class LocaliseSpriteRenderer
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::LocalisationChangedMessage> {
public:
    ObjectModel::LocalisableSprite Sprite;

    void Awake() override;
    bool RunMethod(Messages::LocalisationChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowSprite();
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
};

} // namespace Brantel::Localisation::Components
