/*
 * Draws a vertical gradient with a second camera and vertex-coloured planes that live on a layer
 * of their own. Awake splits the layers between the two cameras, creates the gradient camera and
 * calls the subclass's DisplayGradient. That method discards the old planes and adds one or two
 * new ones through AddPlane, so it can be called again after a setting changes. The gradient
 * camera reference doubles as the sign that set-up succeeded, and without it DisplayGradient does
 * nothing.
 */
#include "Brantel/Display/Components/GradientBackground.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

namespace {
// Unlit, so the vertex colours show as they are.
constexpr const char* kDefaultShader = "Unlit/Color";

// A template because each builder is typed by its concrete class, while the fields registered here
// belong to the common base.
template <class T>
Engine::ClassBuilder<T>& RegisterSharedFields(Engine::ClassBuilder<T>& builder)
{
    return builder.Field("Shader", &GradientBackgroundBase::Shader)
        .Field("GradientLayer", &GradientBackgroundBase::GradientLayer)
        .Field("NormalisedTop", &GradientBackgroundBase::NormalisedTop)
        .Field("NormalisedBottom", &GradientBackgroundBase::NormalisedBottom);
}
} // namespace

void GradientBackgroundBase::Awake()
{
    auto* camera = GetComponent<Engine::Camera>();
    // Clamped before the shifts below, since shifting a 32-bit int by a count outside 0..31 is
    // undefined.
    GradientLayer = Engine::Mathf::Clamp(GradientLayer, 0, 31);
    if (!camera) {
        Engine::Log::Error("You must attach a GradientBackground script to the same gameobject as a Camera");
        return;
    }
    camera->SetClearFlags(Engine::Camera::CameraClearFlags::Depth);
    // Layer 7 is bit 1 << 7 = 128: it is cleared from this camera's mask here and becomes the
    // whole mask of the gradient camera below.
    camera->SetCullingMask(camera->cullingMask() & ~(1 << GradientLayer));

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Gradient Cam");
    auto* gradientCamera = cameraObject->AddComponent<Engine::Camera>();
    gradientCamera->SetCullingMask(1 << GradientLayer);
    // One depth lower puts the gradient camera ahead of this one. As this camera clears only
    // depth, the gradient's colours remain behind the scene.
    gradientCamera->SetDepth(camera->depth() - 1);
    m_gradientCamera = gradientCamera;
    // Must follow the assignment of m_gradientCamera: IsSetUp tests that reference, and
    // DisplayGradient would otherwise return without adding planes.
    DisplayGradient();
}

// The planes and the gradient camera are separate objects, so they are destroyed explicitly. After
// an Awake that found no camera there are none, and this does nothing.
void GradientBackgroundBase::OnDestroy()
{
    DestroyPlanes();
    if (m_gradientCamera)
        Engine::Object::Destroy(m_gradientCamera->gameObject());
}

Engine::Camera* GradientBackgroundBase::GradientCamera() const { return m_gradientCamera.get(); }

std::vector<Engine::GameObject*> GradientBackgroundBase::GradientPlanes() const
{
    std::vector<Engine::GameObject*> planes;
    // Planes whose object no longer exists are left out, so the result can be shorter than
    // m_planes.
    for (const Plane& plane : m_planes)
        if (plane.object)
            planes.push_back(plane.object.get());
    return planes;
}

void GradientBackgroundBase::DestroyPlanes()
{
    // The meshes and materials stay until the objects are gone at the end of the frame; a
    // renderer reaching a freed material reads it as none.
    for (Plane& plane : m_planes)
        if (plane.object)
            Engine::Object::Destroy(plane.object.get());
    m_planes.clear();
}

void GradientBackgroundBase::AddPlane(float top, float bottom, Engine::Color topColor, Engine::Color bottomColor)
{
    // PlaneHeight maps 1 to 0.577, 0.5 to 0 and 0 to -0.577, all at distance 1 along z.
    const float t = PlaneHeight(top);
    const float b = PlaneHeight(bottom);
    Plane plane;
    plane.mesh = std::make_unique<Engine::Mesh>();
    plane.mesh->SetName("Gradient");
    // The order is top left, top right, bottom left, bottom right. The normals, uv and colours
    // below are matched to it by position, and the two equal colours on each edge make the blend
    // purely vertical.
    plane.mesh->vertices = {{-100, t, 1}, {100, t, 1}, {-100, b, 1}, {100, b, 1}};
    plane.mesh->normals.assign(4, Engine::Vector3(0, 0, -1));
    plane.mesh->uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    plane.mesh->colors = {topColor, topColor, bottomColor, bottomColor};
    // Both triangles share the diagonal from vertex 1 to vertex 2 and wind the same way, so they
    // face the same side.
    plane.mesh->triangles = {0, 1, 2, 1, 3, 2};
    plane.mesh->MarkChanged();
    plane.material = std::make_unique<Engine::Material>(Shader.empty() ? kDefaultShader : Shader);

    Engine::GameObject* object = Engine::GameObject::Create("Gradient Plane");
    object->SetLayer(GradientLayer);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(plane.mesh.get());
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(plane.material.get());
    plane.object = object;
    // The filter and renderer hold raw pointers to the mesh and material. Moving the Plane moves
    // only the owning pointers, not what they point to, so those addresses stay valid, also when
    // the vector grows.
    m_planes.push_back(std::move(plane));
}

void GradientBackground::DisplayGradient()
{
    // DisplayGradient is also registered as a callable method, so it can be reached when no
    // gradient camera exists.
    if (!IsSetUp())
        return;
    DestroyPlanes();
    AddPlane(NormalisedTop, NormalisedBottom, TopColor, BottomColor);
}

void GradientBackgroundSplitMiddle::DisplayGradient()
{
    if (!IsSetUp())
        return;
    DestroyPlanes();
    // Both planes use NormalisedMiddle and MiddleColor at the shared edge, so they meet without a
    // gap or a colour step. Adding the upper one first gives GradientPlanes its top-first order.
    AddPlane(NormalisedTop, NormalisedMiddle, TopColor, MiddleColor);
    AddPlane(NormalisedMiddle, NormalisedBottom, MiddleColor, BottomColor);
}

void GradientBackground::RegisterType(Engine::TypeRegistry& registry)
{
    // Held in a named variable because RegisterSharedFields takes a non-const reference, which
    // cannot bind to a temporary.
    auto builder =
        registry.Class<GradientBackground, Engine::MonoBehaviour>("Brantel.Display.Components.GradientBackground");
    builder.Field("TopColor", &GradientBackground::TopColor).Field("BottomColor", &GradientBackground::BottomColor);
    RegisterSharedFields(builder).Method("DisplayGradient", &GradientBackground::DisplayGradient);
}

void GradientBackgroundSplitMiddle::RegisterType(Engine::TypeRegistry& registry)
{
    auto builder = registry.Class<GradientBackgroundSplitMiddle, Engine::MonoBehaviour>(
        "Brantel.Display.Components.GradientBackgroundSplitMiddle");
    builder.Field("TopColor", &GradientBackgroundSplitMiddle::TopColor)
        .Field("MiddleColor", &GradientBackgroundSplitMiddle::MiddleColor)
        .Field("BottomColor", &GradientBackgroundSplitMiddle::BottomColor)
        .Field("NormalisedMiddle", &GradientBackgroundSplitMiddle::NormalisedMiddle);
    RegisterSharedFields(builder).Method("DisplayGradient", &GradientBackgroundSplitMiddle::DisplayGradient);
}

} // namespace Brantel::Display::Components
