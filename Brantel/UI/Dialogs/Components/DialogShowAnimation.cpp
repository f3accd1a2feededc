/*
 * Scales an object up whenever it is enabled. OnEnable resets the clock and sets the first scale,
 * then Update advances it until full size is reached and goes idle.
 */
#include "Brantel/UI/Dialogs/Components/DialogShowAnimation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Dialogs::Components {

void DialogShowAnimation::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<DialogShowAnimation, Engine::MonoBehaviour>("Brantel.UI.Dialogs.Components.DialogShowAnimation")
        .Field("StartScale", &DialogShowAnimation::StartScale)
        .Field("Duration", &DialogShowAnimation::Duration);
}

void DialogShowAnimation::OnEnable()
{
    m_elapsed = 0;
    // Also keeps Update from dividing by a zero Duration.
    m_playing = Duration > 0;
    ApplyScale(m_playing ? 0.0f : 1.0f);
}

void DialogShowAnimation::Update()
{
    if (!m_playing)
        return;
    m_elapsed += Engine::Time::unscaledDeltaTime();
    const float progress = Engine::Mathf::Clamp01(m_elapsed / Duration);
    ApplyScale(progress);
    m_playing = progress < 1;
}

void DialogShowAnimation::ApplyScale(float progress)
{
    // Cubic ease-out: at progress 0.5 eased is 0.875, so a StartScale of 0.85 gives 0.98125.
    // Progress 1 gives exactly 1.
    const float eased = 1 - (1 - progress) * (1 - progress) * (1 - progress);
    const float scale = StartScale + (1 - StartScale) * eased;
    transform()->SetLocalScale(Engine::Vector3(scale, scale, 1));
}

} // namespace Brantel::UI::Dialogs::Components
