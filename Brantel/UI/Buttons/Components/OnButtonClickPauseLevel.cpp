/*
 * A click pauses the level through the LevelManager singleton, passing on the registered
 * TimeScale, which is 0 unless set.
 */
#include "Brantel/UI/Buttons/Components/OnButtonClickPauseLevel.h"

#include "Engine/Core/Log.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void OnButtonClickPauseLevel::OnClick()
{
    using GameStructure::Levels::LevelManager;
    // Tested before Instance() is dereferenced below; in a scene without a LevelManager the click
    // logs a warning and does nothing else.
    if (!LevelManager::IsActive()) {
        Engine::Log::Warning("OnButtonClickPauseLevel: no LevelManager in the scene", this);
        return;
    }
    LevelManager::Instance()->PauseLevel(true, TimeScale);
}

void OnButtonClickPauseLevel::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickPauseLevel, AbstractClasses::OnButtonClick>(
            "Brantel.UI.Buttons.Components.OnButtonClickPauseLevel")
        .Field("TimeScale", &OnButtonClickPauseLevel::TimeScale);
}

} // namespace Brantel::UI::Buttons::Components
