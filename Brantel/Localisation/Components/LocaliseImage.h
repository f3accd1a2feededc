#pragma once
// Shows the picture of the current language on the image of its object, again on every
// language change.

#include "Brantel/Localisation/Messages/LocalisationChangedMessage.h"
#include "Brantel/Localisation/ObjectModel/LocalisableSprite.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/UI/Image.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Localisation::Components {

class LocaliseImage
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::LocalisationChangedMessage> {
public:
    ObjectModel::LocalisableSprite Sprite;

    void Awake() override;
    bool RunMethod(Messages::LocalisationChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowSprite();
    Engine::Ref<Engine::Image> m_image;
};

} // namespace Brantel::Localisation::Components
