/*
 * Start checks the image and the model, then has Photograph build the picture and shows the
 * resulting sprite. Photograph instantiates the model, measures the copy's renderers, places a
 * temporary camera to suit and renders into a texture. Each missing piece ends in a hidden image,
 * and the copy and camera are removed whether or not the drawing succeeded.
 */
#include "App/ModelPicture.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Far below everything a scene shows, so no camera of the scene sees the copy.
constexpr Engine::Vector3 kStudio{0, -1000, 0};
constexpr float kPictureFieldOfView = 30;

} // namespace

void ModelPicture::Start()
{
    auto* image = GetComponent<Engine::Image>();
    if (!image)
        return;
    if (!model) {
        Engine::Log::Warning(fmt::format("ModelPicture on '{}': no model to photograph", gameObject()->name()));
        image->SetEnabled(false);
        return;
    }
    if (!Photograph()) {
        image->SetEnabled(false);
        return;
    }
    // The image gets a reference to the sprite while m_sprite stays the owner, so the sprite lives
    // as long as this component.
    image->SetSprite(Engine::Ref<Engine::Sprite>(m_sprite.get()));
    image->SetColor(Engine::Color::white());
    image->SetEnabled(true);
}

bool ModelPicture::Photograph()
{
    if (width <= 0 || height <= 0)
        return false;
    Engine::GameObject* copy = Engine::Instantiate(model.get());
    if (!copy)
        return false;
    copy->transform()->SetPosition(kStudio); // the template's own turn is kept
    bool any = false;
    Engine::Bounds reach;
    for (const Engine::Renderer* r : copy->GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Bounds b = r->bounds();
        // The first renderer's box seeds the union, so the default value of reach never counts
        // towards it.
        if (!any)
            reach = b;
        reach.Encapsulate(b.min());
        reach.Encapsulate(b.max());
        any = true;
    }
    bool drawn = false;
    if (any) {
        Engine::GameObject* eye = Engine::GameObject::Create("ModelPictureCamera");
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetEnabled(false); // drawn here only, never to the screen
        camera->SetFieldOfView(kPictureFieldOfView);
        // Far enough that the box's height fits the picture's height and its widest side the
        // width, measured from the box's near side.
        const float radius = std::max(glm::length(reach.extents), 0.01f);
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        // Half the field of view gives the slope from the view's axis to its edge. For 256 by 144
        // pixels tanV is about 0.268 and tanH about 0.476.
        const float tanV = std::tan(glm::radians(kPictureFieldOfView) / 2), tanH = tanV * aspect;
        const float across = std::max(reach.extents.x, reach.extents.z);
        // The stricter of the two fits wins, with a tenth to spare. Extents of 1, 1, 1 need 3.73
        // for the height and 2.10 for the width, so the distance is 3.73 * 1.1 + 1, about 5.1.
        const float distance = std::max(reach.extents.y / tanV, across / tanH) * 1.1f + across;
        const Engine::Vector3 from = glm::normalize(Engine::Vector3(-0.35f, 0.3f, -1.0f));
        eye->transform()->SetPosition(reach.center + from * distance);
        eye->transform()->LookAt(reach.center);
        // The clip planes enclose the box's bounding sphere with half a radius to spare; the 0.01
        // floor keeps the near plane in front of the camera.
        camera->SetNearClipPlane(std::max(0.01f, distance - radius * 1.5f));
        camera->SetFarClipPlane(distance + radius * 1.5f);
        auto texture = std::make_unique<Engine::Texture2D>(width, height);
        drawn = Engine::RenderSystem::RenderToTexture(*camera, *texture);
        if (drawn) {
            // Kept only after a successful drawing; otherwise the local pointer frees the texture
            // and both members stay as they were.
            m_texture = std::move(texture);
            m_texture->SetName(model->name() + " picture");
            m_sprite = Engine::Sprite::Create(m_texture.get());
        }
        Engine::Object::DestroyImmediate(eye);
    }
    Engine::Object::DestroyImmediate(copy);
    return drawn;
}

void ModelPicture::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ModelPicture, Engine::MonoBehaviour>("ModelPicture")
        .Field("model", &ModelPicture::model)
        .Field("width", &ModelPicture::width)
        .Field("height", &ModelPicture::height);
}
