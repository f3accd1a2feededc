/*
 * Checks what a model picture does when it has nothing to show: it hides its image instead of
 * leaving a blank rectangle. The first test loads the real menu scene with a renderer that draws
 * nothing, the second builds a picture with no model. Both let frames run first, then look at the
 * image and the log.
 */
#include "AppTest.h"
#include "App/ModelPicture.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace {

class ModelPictureTest : public AppTest {};

TEST_F(ModelPictureTest, HeadlessTheMenuButtonsShowTheirLabelsAloneWithoutComplaint)
{
    // Installed before the menu loads, so that its pictures meet this renderer from their first
    // frame.
    RenderSystem::Install(std::make_unique<NullRenderer>());
    ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
    Step(2);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
    // Having no picture is the expected state here, so it must not be reported as a problem.
    // Warnings that don't mention ModelPicture are not counted.
    EXPECT_EQ(log().CountContaining(LogType::Warning, "ModelPicture"), 0) << log().Dump();
    int pictures = 0;
    for (const char* button : {"CarButton", "RobotButton", "RocketButton"}) {
        const GameObject* b = GameObject::Find(button);
        ASSERT_NE(b, nullptr) << button;
        const auto found = b->GetComponentsInChildren<ModelPicture>(true);
        ASSERT_EQ(found.size(), 1u) << button;
        const ModelPicture* picture = found.front();
        ASSERT_TRUE(picture->model) << button << ": the menu names the model's template";
        // Drops the 6 letters of "Button" from the object's name: "CarButton" has 9, so the first
        // 3 remain and the model must be called "Car".
        EXPECT_EQ(picture->model->name(), std::string(button).substr(0, std::string(button).size() - 6));
        EXPECT_EQ(picture->picture(), nullptr);
        EXPECT_FALSE(picture->GetComponent<Image>()->enabled()) << button << ": no blank rectangle instead";
        ++pictures;
    }
    EXPECT_EQ(pictures, 3);
    // The templates' copies are gone again; the templates themselves are never drawn.
    for (const char* model : {"Car", "Robot", "Rocket"})
        EXPECT_EQ(GameObject::Find(model), nullptr) << model;
}

// Unlike the run without graphics, a picture with no model set is a mistake in the scene, so it is
// reported once, with the object's name.
TEST_F(ModelPictureTest, APictureWithoutAModelHidesItsImageAndSaysSo)
{
    GameObject* go = GameObject::Create("Picture");
    auto* image = go->AddComponent<Image>();
    go->AddComponent<ModelPicture>();
    Step();
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(log().CountContaining(LogType::Warning, "ModelPicture on 'Picture': no model"), 1) << log().Dump();
}

} // namespace
