#pragma once
// Keeps a model's painting across visits and restarts: the finish of every tappable part, the
// finish the finish button put on the main part and the palette colour painted over it are
// written to the preferences store as they change and put back when the scene opens.
// StartAfresh() (for a button) gives the model its designer's materials again and forgets it.
//
// Sits on the model's main part, next to its palette. Keys are "Painting/<paintingName>/..."
// (the object's name when paintingName is empty), one int each.

#include "App/ChangeMultiMaterialsButton.h"
#include "App/ClickObjectToChangeColor.h"
#include "App/ColorPickerItems.h"
#include "Engine/Core/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

class RememberPainting : public Engine::MonoBehaviour {
public:
    /// designer: names the painting in the store; the object's name when empty.
    std::string paintingName;
    /// designer: the button that cycles the main part's finishes (optional).
    Engine::Ref<ChangeMultiMaterialsButton> finishButton;

    void Start() override;
    void LateUpdate() override;
    /// The designer's materials back on every part; the stored painting deleted.
    void StartAfresh();

    /// Store key of a part (its path below the main part), of the finish and of the colour.
    std::string PartKey(const ClickObjectToChangeColor& part) const;
    std::string FinishKey() const;
    std::string ColourKey() const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    struct PartState {
        Engine::Ref<ClickObjectToChangeColor> part;
        Engine::Ref<Engine::Material> designerMaterial;
        int32_t stored = 1;
    };
    std::string Prefix() const;
    Engine::Renderer* BodyRenderer() const;
    void Restore();
    /// Reads what the player changed since the last frame into the store.
    bool Record();

    std::vector<PartState> m_parts;
    Engine::Ref<ColorPickerItems> m_palette;
    Engine::Ref<Engine::Material> m_designerBody;
    Engine::Ref<Engine::Material> m_bodyShown;
    int32_t m_finish = 1;
    int32_t m_colour = -1;
};
