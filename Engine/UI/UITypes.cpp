/*
 * Registers the UI classes by calling each one's own RegisterType with the same registry. A new
 * class needs its include and its call here.
 */
#include "Engine/UI/UITypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& registry)
{
    // RectTransform, Graphic, Selectable and some others have no include of their own here; they
    // come in through the other headers.
    RectTransform::RegisterType(registry);
    Canvas::RegisterType(registry);
    CanvasScaler::RegisterType(registry);
    Graphic::RegisterType(registry);
    Image::RegisterType(registry);
    Text::RegisterType(registry);
    BaseMeshEffect::RegisterType(registry);
    Shadow::RegisterType(registry);
    Outline::RegisterType(registry);
    // Selectable goes ahead of Toggle, which is registered with it as base; keep a base before its
    // derived classes.
    Selectable::RegisterType(registry);
    Button::RegisterType(registry);
    Toggle::RegisterType(registry);
    ToggleGroup::RegisterType(registry);
    Slider::RegisterType(registry);
    Dropdown::RegisterType(registry);
    GridLayoutGroup::RegisterType(registry);
    ScrollRect::RegisterType(registry);
    EventTrigger::RegisterType(registry);
    EventSystem::RegisterType(registry);
}

} // namespace Engine
