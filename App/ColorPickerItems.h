#pragma once
// The palette: each ItemN() paints the object with palette entry N, on a material of the
// object's renderer's own (so other objects sharing the palette material keep their colour).

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

class ColorPickerItems : public Engine::MonoBehaviour {
public:
    /// The palette, meant to hold 61 materials (entries 0 to 60).
    std::vector<Engine::Ref<Engine::Material>> BodyColorMat;
    /// The renderer's own material after the last pick.
    Engine::Ref<Engine::Material> CurrMat;
    /// The renderer of this object, fetched when first enabled.
    Engine::Ref<Engine::Renderer> renderer;
    /// The palette entry of the last pick; -1 before any.
    int32_t picked = -1;

    void Start() override;

    /// Paints with palette entry n; nothing when the palette is shorter or there is no renderer.
    void ApplyItem(int32_t n);

    // One operation per palette entry, for buttons to call.
    void Item0() { ApplyItem(0); }
    void Item1() { ApplyItem(1); }
    void Item2() { ApplyItem(2); }
    void Item3() { ApplyItem(3); }
    void Item4() { ApplyItem(4); }
    void Item5() { ApplyItem(5); }
    void Item6() { ApplyItem(6); }
    void Item7() { ApplyItem(7); }
    void Item8() { ApplyItem(8); }
    void Item9() { ApplyItem(9); }
    void Item10() { ApplyItem(10); }
    void Item11() { ApplyItem(11); }
    void Item12() { ApplyItem(12); }
    void Item13() { ApplyItem(13); }
    void Item14() { ApplyItem(14); }
    void Item15() { ApplyItem(15); }
    void Item16() { ApplyItem(16); }
    void Item17() { ApplyItem(17); }
    void Item18() { ApplyItem(18); }
    void Item19() { ApplyItem(19); }
    void Item20() { ApplyItem(20); }
    void Item21() { ApplyItem(21); }
    void Item22() { ApplyItem(22); }
    void Item23() { ApplyItem(23); }
    void Item24() { ApplyItem(24); }
    void Item25() { ApplyItem(25); }
    void Item26() { ApplyItem(26); }
    void Item27() { ApplyItem(27); }
    void Item28() { ApplyItem(28); }
    void Item29() { ApplyItem(29); }
    void Item30() { ApplyItem(30); }
    void Item31() { ApplyItem(31); }
    void Item32() { ApplyItem(32); }
    void Item33() { ApplyItem(33); }
    void Item34() { ApplyItem(34); }
    void Item35() { ApplyItem(35); }
    void Item36() { ApplyItem(36); }
    void Item37() { ApplyItem(37); }
    void Item38() { ApplyItem(38); }
    void Item39() { ApplyItem(39); }
    void Item40() { ApplyItem(40); }
    void Item41() { ApplyItem(41); }
    void Item42() { ApplyItem(42); }
    void Item43() { ApplyItem(43); }
    void Item44() { ApplyItem(44); }
    void Item45() { ApplyItem(45); }
    void Item46() { ApplyItem(46); }
    void Item47() { ApplyItem(47); }
    void Item48() { ApplyItem(48); }
    void Item49() { ApplyItem(49); }
    void Item50() { ApplyItem(50); }
    void Item51() { ApplyItem(51); }
    void Item52() { ApplyItem(52); }
    void Item53() { ApplyItem(53); }
    void Item54() { ApplyItem(54); }
    void Item55() { ApplyItem(55); }
    void Item56() { ApplyItem(56); }
    void Item57() { ApplyItem(57); }
    void Item58() { ApplyItem(58); }
    void Item59() { ApplyItem(59); }
    void Item60() { ApplyItem(60); }

    static void RegisterType(Engine::TypeRegistry& registry);
};
