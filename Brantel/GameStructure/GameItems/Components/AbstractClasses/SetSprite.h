#pragma once
// Puts a sprite of the context item on the TC component of this object: the item's localisable
// sprite of SpriteType (by Name for Custom), or its plain Sprite when it has none of those.

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBaseRunnable.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/LocalisableSpriteType.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Image.h"

#include <string>

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class TC, class T>
class SetSprite : public GameItemContextBaseRunnable<T> {
public:
    ObjectModel::LocalisableSpriteType SpriteType = ObjectModel::LocalisableSpriteType::Custom;
    std::string Name;

    void Awake() override
    {
        GameItemContextBaseRunnable<T>::Awake();
        m_component = Engine::Ref<TC>(this->gameObject()->template GetComponent<TC>());
    }

    void RunMethod(bool isStart) override
    {
        (void)isStart;
        ObjectModel::GameItem* item = this->GetGameItem();
        TC* component = m_component.get();
        if (!item || !component)
            return;
        Engine::Sprite* sprite = item->GetSprite(SpriteType, Name);
        AssignSprite(*component, sprite ? sprite : item->Sprite());
    }

    /// Gives the component its sprite.
    virtual void AssignSprite(TC& component, Engine::Sprite* sprite) = 0;

    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("SpriteType", &SetSprite::SpriteType).Field("Name", &SetSprite::Name);
    }

private:
    Engine::Ref<TC> m_component;
};

/// The sprite of a picture widget.
template <class T>
class SetImageToSprite : public SetSprite<Engine::Image, T> {
public:
    void AssignSprite(Engine::Image& image, Engine::Sprite* sprite) override
    {
        image.SetSprite(Engine::Ref<Engine::Sprite>(sprite));
    }
};

/// The sprite of a sprite renderer.
template <class T>
class SetSpriteRendererToSprite : public SetSprite<Engine::SpriteRenderer, T> {
public:
    void AssignSprite(Engine::SpriteRenderer& renderer, Engine::Sprite* sprite) override { renderer.SetSprite(sprite); }
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
