#pragma once
// Sets texts, pictures and widget states on named children of a scene object. "Child" is the
// first object of that name under the given one, the object itself included; inactive objects
// are searched only with `includeInactive`.

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Brantel::UI::Other {

class UIHelper {
public:
    /// False when there is no such child or it has no text widget.
    static bool SetTextOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                         const std::string& text, bool includeInactive = false);
    /// The same with the key's localised text; a key without text shows the key, so the gap is visible.
    static bool SetTextOnChildGameObjectLocalised(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                                  const std::string& textKey, bool includeInactive = false);
    static void SetSpriteOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                           Engine::Ref<Engine::Sprite> sprite, bool includeInactive = false);
    static void SetToggleStateOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                                bool isOn, bool includeInactive = false);
    static void SetSliderValueOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                                float value, bool includeInactive = false);
    static void SetImageColorOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                               Engine::Color color, bool includeInactive = false);
};

} // namespace Brantel::UI::Other
