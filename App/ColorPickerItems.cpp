/*
 * Paints one object from a palette of materials. Each numbered method in the header passes its own
 * number to ApplyItem, and RegisterType makes those methods known by name. ApplyItem checks the
 * number, makes sure there is a renderer, applies the material and then records what was picked.
 * Start and ApplyItem can both fetch the renderer, so a pick works whichever of them runs first.
 */
#include "App/ColorPickerItems.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

// If no renderer is found the reference stays empty, and ApplyItem looks again at each valid pick.
void ColorPickerItems::Start() { renderer = GetComponent<Engine::Renderer>(); }

void ColorPickerItems::ApplyItem(int32_t n)
{
    // With 10 entries, 9 paints and 10 is ignored; an empty palette rejects every number. A
    // rejected pick leaves CurrMat and picked as they were.
    if (n < 0 || static_cast<size_t>(n) >= BodyColorMat.size())
        return;
    if (!renderer) // picked before the first frame: fetch it now rather than lose the pick
        renderer = GetComponent<Engine::Renderer>();
    // Returning before anything is recorded keeps picked on the last entry that was really
    // applied.
    if (!renderer)
        return;
    renderer->SetMaterial(BodyColorMat[static_cast<size_t>(n)].get());
    // Read back from the renderer and not copied from the palette, because CurrMat stands for the
    // renderer's own material, not the shared palette entry.
    CurrMat = renderer->material();
    picked = n;
}

// renderer and picked are not registered, as Start and ApplyItem fill them at run time. A further
// numbered method needs a definition in the header and a line here with the same number in both
// the name and the pointer.
void ColorPickerItems::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ColorPickerItems, Engine::MonoBehaviour>("ColorPickerItems")
        .Field("BodyColorMat", &ColorPickerItems::BodyColorMat)
        .Field("CurrMat", &ColorPickerItems::CurrMat)
        .Method("Item0", &ColorPickerItems::Item0)
        .Method("Item1", &ColorPickerItems::Item1)
        .Method("Item2", &ColorPickerItems::Item2)
        .Method("Item3", &ColorPickerItems::Item3)
        .Method("Item4", &ColorPickerItems::Item4)
        .Method("Item5", &ColorPickerItems::Item5)
        .Method("Item6", &ColorPickerItems::Item6)
        .Method("Item7", &ColorPickerItems::Item7)
        .Method("Item8", &ColorPickerItems::Item8)
        .Method("Item9", &ColorPickerItems::Item9)
        .Method("Item10", &ColorPickerItems::Item10)
        .Method("Item11", &ColorPickerItems::Item11)
        .Method("Item12", &ColorPickerItems::Item12)
        .Method("Item13", &ColorPickerItems::Item13)
        .Method("Item14", &ColorPickerItems::Item14)
        .Method("Item15", &ColorPickerItems::Item15)
        .Method("Item16", &ColorPickerItems::Item16)
        .Method("Item17", &ColorPickerItems::Item17)
        .Method("Item18", &ColorPickerItems::Item18)
        .Method("Item19", &ColorPickerItems::Item19)
        .Method("Item20", &ColorPickerItems::Item20)
        .Method("Item21", &ColorPickerItems::Item21)
        .Method("Item22", &ColorPickerItems::Item22)
        .Method("Item23", &ColorPickerItems::Item23)
        .Method("Item24", &ColorPickerItems::Item24)
        .Method("Item25", &ColorPickerItems::Item25)
        .Method("Item26", &ColorPickerItems::Item26)
        .Method("Item27", &ColorPickerItems::Item27)
        .Method("Item28", &ColorPickerItems::Item28)
        .Method("Item29", &ColorPickerItems::Item29)
        .Method("Item30", &ColorPickerItems::Item30)
        .Method("Item31", &ColorPickerItems::Item31)
        .Method("Item32", &ColorPickerItems::Item32)
        .Method("Item33", &ColorPickerItems::Item33)
        .Method("Item34", &ColorPickerItems::Item34)
        .Method("Item35", &ColorPickerItems::Item35)
        .Method("Item36", &ColorPickerItems::Item36)
        .Method("Item37", &ColorPickerItems::Item37)
        .Method("Item38", &ColorPickerItems::Item38)
        .Method("Item39", &ColorPickerItems::Item39)
        .Method("Item40", &ColorPickerItems::Item40)
        .Method("Item41", &ColorPickerItems::Item41)
        .Method("Item42", &ColorPickerItems::Item42)
        .Method("Item43", &ColorPickerItems::Item43)
        .Method("Item44", &ColorPickerItems::Item44)
        .Method("Item45", &ColorPickerItems::Item45)
        .Method("Item46", &ColorPickerItems::Item46)
        .Method("Item47", &ColorPickerItems::Item47)
        .Method("Item48", &ColorPickerItems::Item48)
        .Method("Item49", &ColorPickerItems::Item49)
        .Method("Item50", &ColorPickerItems::Item50)
        .Method("Item51", &ColorPickerItems::Item51)
        .Method("Item52", &ColorPickerItems::Item52)
        .Method("Item53", &ColorPickerItems::Item53)
        .Method("Item54", &ColorPickerItems::Item54)
        .Method("Item55", &ColorPickerItems::Item55)
        .Method("Item56", &ColorPickerItems::Item56)
        .Method("Item57", &ColorPickerItems::Item57)
        .Method("Item58", &ColorPickerItems::Item58)
        .Method("Item59", &ColorPickerItems::Item59)
        .Method("Item60", &ColorPickerItems::Item60);
}
