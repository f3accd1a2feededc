#pragma once
// Colours the texts, shadows and outlines under a button by its state; the normal colours are
// the first of each kind found at creation (inactive objects included). Outlines are shadows
// too, so they take the shadow colour first and then the outline colour.

#include "Brantel/UI/Buttons/Components/AbstractClasses/SyncState.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

#include <vector>

namespace Brantel::UI::Buttons::Components {

class SyncStateTextColors : public AbstractClasses::SyncState {
public:
    Engine::Color DisabledTextColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color HighlightedTextColor{1, 1, 1, 1};
    Engine::Color PressedTextColor{0.8f, 0.8f, 0.8f, 1};
    Engine::Color DisabledShadowColor{0, 0, 0, 0.25f};
    Engine::Color HighlightedShadowColor{0, 0, 0, 0.5f};
    Engine::Color PressedShadowColor{0, 0, 0, 0.5f};
    Engine::Color DisabledOutlineColor{0, 0, 0, 0.25f};
    Engine::Color HighlightedOutlineColor{0, 0, 0, 0.5f};
    Engine::Color PressedOutlineColor{0, 0, 0, 0.5f};

    void Awake() override;
    void StateChanged() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Ref<Engine::Text>> m_texts;
    std::vector<Engine::Ref<Engine::Shadow>> m_shadows;
    std::vector<Engine::Ref<Engine::Outline>> m_outlines;
    Engine::Color m_normalTextColor = Engine::Color::white();
    Engine::Color m_normalShadowColor{0, 0, 0, 0.5f};
    Engine::Color m_normalOutlineColor{0, 0, 0, 0.5f};
};

} // namespace Brantel::UI::Buttons::Components
