/*
 * Moves an object to a chosen screen edge by turning the screen's corners into world points. Start
 * changes one coordinate, x or y, and keeps the other two. It does not run again for a later
 * change of screen size or camera position.
 */
#include "Brantel/Display/Placement/Components/AlignScreenBounds.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

void AlignScreenBounds::Start()
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return;
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // Two opposite corners are enough: the bottom-left one gives the left and bottom edges, the
    // top-right one the right and top edges.
    const Engine::Vector3 bottomLeft = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vector3 topRight = camera->ScreenToWorldPoint({width, height, 0});
    Engine::Vector3 position = transform()->position();
    // Offset is added with the same sign for every border, so a positive value moves up or right.
    // With the top edge at y 5, an Offset of -1 puts the object at y 4, inside the screen; at the
    // bottom edge, +1 moves it inside.
    switch (Border) {
    case BorderType::Top:
        position.y = topRight.y + Offset;
        break;
    case BorderType::Bottom:
        position.y = bottomLeft.y + Offset;
        break;
    case BorderType::Left:
        position.x = bottomLeft.x + Offset;
        break;
    case BorderType::Right:
        position.x = topRight.x + Offset;
        break;
    }
    transform()->SetPosition(position);
}

void AlignScreenBounds::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<BorderType>("Brantel.Display.Placement.Components.AlignScreenBounds.BorderType",
                              {{"Top", BorderType::Top},
                               {"Bottom", BorderType::Bottom},
                               {"Left", BorderType::Left},
                               {"Right", BorderType::Right}});
    registry.Class<AlignScreenBounds, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.AlignScreenBounds")
        .Field("Border", &AlignScreenBounds::Border)
        .Field("Offset", &AlignScreenBounds::Offset);
}

} // namespace Brantel::Display::Placement::Components
