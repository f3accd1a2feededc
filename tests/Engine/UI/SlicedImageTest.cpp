/*
 * Checks how a sliced image cuts its sprite into quads. The fixture makes a sprite with borders
 * and puts it on an image under the canvas; the tests then read the quads straight from
 * BuildQuads, so no frame has to be stepped or drawn. Sizes are compared in pixels, texture shares
 * as fractions of the 96-pixel sprite. Both loops destroy their "Button" after each case, so the
 * lookup by name finds the current one.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Sprite.h"

#include "UITest.h"

using namespace Engine;
using namespace UITesting;

namespace {

class SlicedImageTest : public UITest {
protected:
    /// A 96-pixel sprite with 32-pixel edges, as a rounded button picture has.
    Sprite* RoundedSprite(float pixelsPerUnit = 100)
    {
        auto* texture = static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(96, 96)));
        auto* sprite =
            static_cast<Sprite*>(runtime().AdoptObject(Sprite::Create(texture, {}, {0.5f, 0.5f}, pixelsPerUnit)));
        sprite->SetBorder({32, 32, 32, 32});
        return sprite;
    }
    Image* Sliced(Vector2 size, Sprite* sprite)
    {
        Image* image = Picture("Button", size);
        image->SetSprite(Ref<Sprite>(sprite));
        image->SetType(Image::Type::Sliced);
        return image;
    }
    // Reads the x and y scale from the matrix diagonal, which are the width and height only while
    // the quad is not rotated.
    static Vector2 SizeOf(const UIQuad& q) { return {q.toWorld[0].x, q.toWorld[1].y}; }
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeAndTexelsWhateverTheButtonSize)
{
    Sprite* sprite = RoundedSprite();
    for (const Vector2 size : {Vector2{280, 150}, Vector2{72, 300}, Vector2{96, 96}}) {
        const auto quads = Sliced(size, sprite)->BuildQuads();
        ASSERT_EQ(quads.size(), 9u) << size.x << "x" << size.y;
        // Bottom-left corner first, top-right last.
        for (const UIQuad* corner : {&quads[0], &quads[2], &quads[6], &quads[8]}) {
            EXPECT_NEAR(SizeOf(*corner).x, 32, 1e-3f);
            EXPECT_NEAR(SizeOf(*corner).y, 32, 1e-3f);
            // An edge is 32 of 96 pixels, so a corner shows a third of the texture each way,
            // however large the button is.
            EXPECT_NEAR(corner->uvScale.x, 1.0f / 3, 1e-5f);
            EXPECT_NEAR(corner->uvScale.y, 1.0f / 3, 1e-5f);
        }
        EXPECT_NEAR(quads[8].uvOffset.x, 2.0f / 3, 1e-5f);
        EXPECT_NEAR(quads[8].uvOffset.y, 2.0f / 3, 1e-5f);
        // The middle takes up the rest and shows the sprite's middle third.
        EXPECT_NEAR(SizeOf(quads[4]).x, size.x - 64, 1e-3f);
        EXPECT_NEAR(SizeOf(quads[4]).y, size.y - 64, 1e-3f);
        EXPECT_NEAR(quads[4].uvScale.x, 1.0f / 3, 1e-5f);
        // Together the pieces cover the rectangle exactly.
        float area = 0;
        for (const UIQuad& q : quads)
            area += SizeOf(q).x * SizeOf(q).y;
        EXPECT_NEAR(area, size.x * size.y, 0.5f);
        Object::DestroyImmediate(GameObject::Find("Button"));
    }
}

TEST_F(SlicedImageTest, SmallRectanglesShrinkTheEdgesAndSpritesWithoutBordersStretch)
{
    struct Case {
        Vector2 size;
        float pixelsPerUnit;
        float cornerWidth, cornerHeight;
        size_t quads;
    };
    // The sprites have 32-pixel edges at 100 pixels per unit. A width of 40 cannot hold 32 + 32,
    // so both side edges scale by 40 / 64 to 20, which leaves two columns of three rows; the
    // height of 200 keeps its 32.
    const Case cases[] = {
        {{40, 200}, 100, 20, 32, 6}, // too narrow: the edges meet, no middle column
        {{200, 200}, 200, 16, 16, 9}, // twice the pixels per unit: half-size edges
        {{10, 10}, 100, 5, 5, 4}, // both ways too small: only the corners
    };
    for (const Case& c : cases) {
        const auto quads = Sliced(c.size, RoundedSprite(c.pixelsPerUnit))->BuildQuads();
        ASSERT_EQ(quads.size(), c.quads) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(SizeOf(quads[0]).x, c.cornerWidth, 1e-3f);
        EXPECT_NEAR(SizeOf(quads[0]).y, c.cornerHeight, 1e-3f);
        EXPECT_NEAR(quads[0].uvScale.x, 1.0f / 3, 1e-5f) << "the corner still shows the whole corner";
        Object::DestroyImmediate(GameObject::Find("Button"));
    }

    Image* frame = Sliced({200, 100}, RoundedSprite());
    frame->SetFillCenter(false);
    // The nine pieces less the middle one.
    EXPECT_EQ(frame->BuildQuads().size(), 8u);

    Sprite* plain = RoundedSprite();
    plain->SetBorder({0, 0, 0, 0});
    const auto stretched = Sliced({200, 100}, plain)->BuildQuads();
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_NEAR(SizeOf(stretched[0]).x, 200, 1e-3f);
}

TEST_F(SlicedImageTest, BordersStayInsideTheSprite)
{
    Sprite* sprite = RoundedSprite();
    sprite->SetBorder({-5, 10, 20, 200});
    // A negative edge becomes 0. Opposite edges, here entries 1 and 3, may not add up to more than
    // 96: 10 + 200 is 210, so both scale by 96 / 210 to about 4.57 and 91.43, while 0 + 20 fits
    // and stays.
    const Vector4 expected(0, 10 * 96.0f / 210, 20, 200 * 96.0f / 210);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(sprite->border()[i], expected[i], 1e-4f) << i;
}

} // namespace
