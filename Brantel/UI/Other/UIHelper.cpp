/*
 * Each setter resolves a named child to one widget type through a shared lookup and changes the
 * widget only if it was found. The two text setters report whether that worked; the others do
 * nothing, silently, when the child or widget is missing.
 */
#include "Brantel/UI/Other/UIHelper.h"

#include "Brantel/GameObjects/GameObjectHelper.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Brantel::UI::Other {

namespace {

template <class Widget>
Widget* WidgetOnChild(Engine::GameObject* root, std::string_view name, bool includeInactive)
{
    // A null root, a missing child and a child without the widget all end as nullptr, so callers
    // need a single check. Only the one object the name search returns is examined; another of the
    // same name that does have the widget is not tried.
    if (!root)
        return nullptr;
    Engine::GameObject* child = GameObjects::GameObjectHelper::GetChildNamedGameObject(root, name, includeInactive);
    return child ? child->GetComponent<Widget>() : nullptr;
}

} // namespace

bool UIHelper::SetTextOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                        const std::string& text, bool includeInactive)
{
    auto* widget = WidgetOnChild<Engine::Text>(thisGameObject, childObjectName, includeInactive);
    if (!widget)
        return false;
    widget->SetText(text);
    // True means a text widget was found, even if it already showed this text.
    return true;
}

bool UIHelper::SetTextOnChildGameObjectLocalised(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                                 const std::string& textKey, bool includeInactive)
{
    auto* widget = WidgetOnChild<Engine::Text>(thisGameObject, childObjectName, includeInactive);
    if (!widget)
        return false;
    // The key stands in for missing text and the result is still true, so callers cannot detect an
    // absent translation from it.
    widget->SetText(Localisation::GlobalLocalisation::GetText(textKey, std::nullopt, true).value_or(textKey));
    return true;
}

void UIHelper::SetSpriteOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                          Engine::Ref<Engine::Sprite> sprite, bool includeInactive)
{
    // The sprite is handed on unchecked, an unset reference included.
    if (auto* widget = WidgetOnChild<Engine::Image>(thisGameObject, childObjectName, includeInactive))
        widget->SetSprite(sprite);
}

void UIHelper::SetToggleStateOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                               bool isOn, bool includeInactive)
{
    if (auto* widget = WidgetOnChild<Engine::Toggle>(thisGameObject, childObjectName, includeInactive))
        widget->SetIsOn(isOn);
}

void UIHelper::SetSliderValueOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                               float value, bool includeInactive)
{
    // The value is not range-checked here; callers pass it in the slider's own units.
    if (auto* widget = WidgetOnChild<Engine::Slider>(thisGameObject, childObjectName, includeInactive))
        widget->SetValue(value);
}

void UIHelper::SetImageColorOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                              Engine::Color color, bool includeInactive)
{
    // Replaces the whole colour, alpha included, so a caller wanting to keep the image's
    // transparency must pass it in.
    if (auto* widget = WidgetOnChild<Engine::Image>(thisGameObject, childObjectName, includeInactive))
        widget->SetColor(color);
}

} // namespace Brantel::UI::Other
