#pragma once
// Colours a button's pictures by its state; the normal colour is the first picture's own.

#include "Brantel/UI/Buttons/Components/AbstractClasses/SyncState.h"
#include "Engine/UI/Image.h"

#include <vector>

namespace Brantel::UI::Buttons::Components {

class SyncStateImageColors : public AbstractClasses::SyncState {
public:
    Engine::Color DisabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    Engine::Color HighlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Engine::Color PressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    std::vector<Engine::Ref<Engine::Image>> Images;

    void Awake() override;
    void StateChanged() override;
    Engine::Color NormalColor() const { return m_normalColor; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Color m_normalColor = Engine::Color::white();
};

} // namespace Brantel::UI::Buttons::Components
