#pragma once
// Fills its scene object with one copy of a button template per item of a manager, in item
// order: the template's button is switched to the loop context and given the creator's click
// settings, and each copy captures the item the enumeration stands on as it is made. Without a
// template of its own it uses the framework's default for the kind, which a game replaces by
// shipping a template of the same name.

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/GameItemButton.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemManager.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Brantel::GameStructure::GameItems::Components {

/// The template a creator without its own Prefab uses ("Buttons/LevelButton", ...), through the
/// game manager's resource lookup; none when there is none.
Engine::GameObject* LoadDefaultButtonTemplate(const std::string& name);

} // namespace Brantel::GameStructure::GameItems::Components

namespace Brantel::GameStructure::GameItems::Components::AbstractClasses {

template <class TGameItemButton, class TGameItem>
class CreateGameItemButtons : public Engine::MonoBehaviour {
    static_assert(std::is_base_of_v<GameItemButton<TGameItem>, TGameItemButton>,
                  "the buttons are game item buttons of the same item kind");

public:
    using Manager = ObjectModel::GameItemManager<TGameItem, ObjectModel::GameItem>;
    using SelectionModeType = Components::GameItemButton::SelectionModeType;

    /// The button template; it must carry a TGameItemButton on its root. None: the default.
    Engine::Ref<Engine::GameObject> Prefab;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    std::optional<std::string> ClickUnlockedSceneToLoad;
    bool ClickToUnlock = false;

    /// The manager whose items get buttons; none when there is none yet.
    virtual Manager* GetGameItemManager() = 0;

    /// Creates the buttons.
    void Awake() override
    {
        Engine::GameObject* prefab = Prefab.get();
        if (!prefab)
            prefab = LoadDefaultButtonTemplate(m_defaultTemplate);
        TGameItemButton* button = prefab ? prefab->GetComponent<TGameItemButton>() : nullptr;
        if (!button) {
            Engine::Log::Error(this->gameObject()->name() + ": the button template " +
                               (prefab ? prefab->name() : std::string("(none)")) + " has no " + m_buttonTypeName +
                               ", so no buttons are created.");
            return;
        }
        button->Context.ContextMode = ObjectModel::GameItemContext::ContextModeType::FromLoop;
        button->SelectionMode = SelectionMode;
        button->ClickUnlockedSceneToLoad = ClickUnlockedSceneToLoad;
        button->ClickToUnlock = ClickToUnlock;
        Manager* manager = GetGameItemManager();
        if (!manager)
            return;
        auto items = manager->GetEnumerator();
        while (items.MoveNext())
            Engine::Instantiate(prefab, this->gameObject()->transform(), false);
    }

    /// Adds the designer fields to a concrete creator's registration.
    template <class Derived>
    static Engine::ClassBuilder<Derived>& RegisterFields(Engine::ClassBuilder<Derived>& builder)
    {
        return builder.Field("Prefab", &CreateGameItemButtons::Prefab)
            .Field("SelectionMode", &CreateGameItemButtons::SelectionMode)
            .Field("ClickUnlockedSceneToLoad", &CreateGameItemButtons::ClickUnlockedSceneToLoad)
            .Field("ClickToUnlock", &CreateGameItemButtons::ClickToUnlock);
    }

protected:
    /// `defaultTemplate`: the resource used without a Prefab; `buttonTypeName` names the button
    /// class in diagnostics; `sceneToLoad`: the kind's default ClickUnlockedSceneToLoad.
    CreateGameItemButtons(std::string defaultTemplate, std::string buttonTypeName,
                          std::optional<std::string> sceneToLoad)
        : ClickUnlockedSceneToLoad(std::move(sceneToLoad)),
          m_defaultTemplate(std::move(defaultTemplate)),
          m_buttonTypeName(std::move(buttonTypeName))
    {}

private:
    std::string m_defaultTemplate;
    std::string m_buttonTypeName;
};

} // namespace Brantel::GameStructure::GameItems::Components::AbstractClasses
