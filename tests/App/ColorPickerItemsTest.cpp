/*
 * Checks that each numbered item method of the colour picker paints the object it sits on with the
 * palette entry of the same number. The fixture builds a painted body, a second object and a
 * palette of 61 distinct colours, then runs one frame before the test calls any item. Results are
 * read from CurrMat and from the body's renderer, which must agree.
 */
#include "App/ColorPickerItems.h"

#include "AppTest.h"

using namespace Engine;

namespace {

class ColorPickerItemsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        original = MakeMaterial("Body");
        body = Part("Body", {0, 0, 0}, original);
        other = Part("Other", {3, 0, 0});
        picker = body->AddComponent<ColorPickerItems>();
        // Entries 0 to 60 differ in red, n / 60, so entry 30 has red 0.5 and no two items can be
        // confused by colour.
        for (int n = 0; n < 61; ++n)
            picker->BodyColorMat.emplace_back(
                MakeMaterial("Colour" + std::to_string(n), Color(static_cast<float>(n) / 60.0f, 0.5f, 0.25f, 1)));
        Step();
    }
    Material* original = nullptr;
    GameObject* body = nullptr;
    GameObject* other = nullptr;
    ColorPickerItems* picker = nullptr;
};

TEST_F(ColorPickerItemsTest, EachNamedItemPaintsItsOwnPaletteEntry)
{
    const TypeInfo* type = TypeRegistry::Current().Find("ColorPickerItems");
    ASSERT_NE(type, nullptr);
    Renderer* renderer = body->GetComponent<Renderer>();
    for (int n = 60; n >= 0; --n) { // backwards, so a name bound to its neighbour shows
        const MethodInfo* item = type->FindMethod("Item" + std::to_string(n));
        ASSERT_NE(item, nullptr) << "Item" << n;
        // Going through the type registry by name also catches an item that is unregistered or
        // registered under another's name.
        item->invoke(*picker, {});
        ASSERT_TRUE(picker->CurrMat) << n;
        EXPECT_EQ(picker->CurrMat->color(), picker->BodyColorMat[static_cast<size_t>(n)]->color()) << "Item" << n;
        EXPECT_EQ(renderer->sharedMaterial(), picker->CurrMat.get()) << n;
    }
}

TEST_F(ColorPickerItemsTest, PaintsAPrivateCopyAndLeavesThePaletteAlone)
{
    // The second object shares entry 5 itself, so any write to the palette material would show on
    // it.
    other->GetComponent<Renderer>()->SetSharedMaterial(picker->BodyColorMat[5].get());
    const Color paletteColour = picker->BodyColorMat[5]->color();

    picker->Item5();
    ASSERT_TRUE(picker->CurrMat);
    EXPECT_NE(picker->CurrMat.get(), picker->BodyColorMat[5].get())
        << "the renderer's own instance, not the shared one";
    picker->CurrMat->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(picker->BodyColorMat[5]->color(), paletteColour);
    EXPECT_EQ(other->GetComponent<Renderer>()->sharedMaterial()->color(), paletteColour);
    EXPECT_EQ(original->color(), Color::white());
}

TEST_F(ColorPickerItemsTest, ItemsPastAShortPaletteDoNothing)
{
    // Ten entries leave indices 0 to 9: Item4 is in range, and Item10 is the first one past the
    // end.
    picker->BodyColorMat.resize(10);
    picker->Item4();
    Material* afterFour = picker->CurrMat.get();
    picker->Item10();
    picker->Item60();
    EXPECT_EQ(picker->CurrMat.get(), afterFour);
    EXPECT_EQ(body->GetComponent<Renderer>()->sharedMaterial()->color(), picker->BodyColorMat[4]->color());
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

} // namespace
