#pragma once
// Shows the seconds the level has run (counting up to Limit) or the seconds left of Limit
// (counting down to 0), optionally through a localised format and an animation that plays
// "TotalScoreIncreased" or "TotalScoreDecreased" and then calls UpdateDisplay and
// UpdateCompleted.

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/UI/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Other::Components {

class TimeRemaining : public Engine::MonoBehaviour {
public:
    enum class CounterModeType : int32_t { Up = 0, Down = 1 };

    struct UpdateSettingsType {
        Engine::Ref<Engine::Animator> Animator;
        static void DescribeFields(Engine::RecordFields<UpdateSettingsType>& fields)
        {
            fields.Field("Animator", &UpdateSettingsType::Animator);
        }
    };

    CounterModeType CounterMode = CounterModeType::Up;
    /// Take Limit from the selected level's time target.
    bool LimitFromLevelTimeTarget = false;
    int32_t Limit = 0;
    /// Unset: the text widget on this object.
    Engine::Ref<Engine::Text> Text;
    /// Key of a format with {0} for the seconds; empty: the bare number.
    std::string LocalisationKey;
    UpdateSettingsType UpdateSettings;

    void Start() override;
    void Update() override;

    /// The seconds to show now.
    int32_t GetSecondsToShow() const;
    /// Shows the seconds to show now.
    void UpdateDisplay();
    /// Ends an animated update.
    void UpdateCompleted() { m_isUpdating = false; }
    int32_t LastShownSeconds() const { return m_lastShown; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::optional<std::string> m_format;
    bool m_isUpdating = false;
    int32_t m_lastShown = 0;
};

} // namespace Brantel::UI::Other::Components
