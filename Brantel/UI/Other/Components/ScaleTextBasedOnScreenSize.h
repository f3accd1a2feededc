#pragma once
// Scales a text's font size with the physical height of the screen, so that it keeps its size
// relative to a reference screen: a screen of ReferenceSizeInInches keeps the size the text was
// made with, a smaller one gets a larger size (within MinSize..MaxSize).

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/Text.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Other::Components {

class ScaleTextBasedOnScreenSize : public Engine::MonoBehaviour {
public:
    enum class RunType : int32_t { OnStart = 0, OnEnable = 1, OnUpdate = 2 };

    RunType Run = RunType::OnStart;
    int32_t MinSize = 10;
    int32_t MaxSize = 60;
    float ReferenceSizeInInches = 4;
    /// Replaced at creation by the screen's dots per inch.
    float ScreenDpiEditForTesting = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void SetTextSize();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_text;
    int32_t m_originalSize = 0;
};

} // namespace Brantel::UI::Other::Components
