/*
 * Shows the player's health as the fill and tint of an image. Awake finds the image and converts
 * both tints to HSV, Start draws the present health through RunMethod, and later messages take the
 * same path. The tint is blended in HSV and converted back to RGB for each message. Awake must run
 * before RunMethod, which relies on the image and tints it stores.
 */
#include "Brantel/GameStructure/Players/Components/ShowHealthImage.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>

namespace Brantel::GameStructure::Players::Components {

void ShowHealthImage::Awake()
{
    RunOnMessage::Awake();
    m_image = Engine::Ref<Engine::Image>(gameObject()->GetComponent<Engine::Image>());
    // Converted once here, so a tint field changed after Awake has no effect on the colours used.
    m_full = ToHsv(HealthTintFull);
    m_empty = ToHsv(HealthTintEmpty);
}

void ShowHealthImage::Start()
{
    GameManager* gameManager = GameManager::Instance();
    if (const ObjectModel::Player* player = gameManager ? gameManager->Player() : nullptr) {
        // Old and new are equal because nothing has changed; the message serves only to draw
        // through the same code as a real change.
        Messages::HealthChangedMessage current(player->Health(), player->Health());
        RunMethod(&current);
    }
    RunOnMessage::Start();
}

bool ShowHealthImage::RunMethod(Messages::HealthChangedMessage* message)
{
    Engine::Image* image = m_image.get();
    // True is returned here as well, so the result does not tell whether anything was drawn.
    if (!message || !image)
        return true;
    image->SetFillAmount(message->NewHealth());
    image->SetColor(LerpHsv(m_empty, m_full, message->NewHealth()));
    return true;
}

// The largest channel gives the value and the spread between channels the saturation. The hue
// comes from which channel is largest: pure green has delta 1, hue 0 / 1 + 2 = 2, and 2 / 6 = 1/3.
ShowHealthImage::Hsv ShowHealthImage::ToHsv(Engine::Color colour)
{
    const float max = std::max({colour.r, colour.g, colour.b});
    const float min = std::min({colour.r, colour.g, colour.b});
    const float delta = max - min;
    Hsv hsv;
    hsv.v = max;
    // Black has no largest channel to divide by, so its saturation is set to 0.
    hsv.s = max > 0 ? delta / max : 0;
    hsv.a = colour.a;
    // Greys have no hue; theirs stays 0, which also avoids dividing by zero.
    if (delta > 0) {
        float hue = 0;
        if (max == colour.r)
            hue = std::fmod((colour.g - colour.b) / delta, 6.0f);
        else if (max == colour.g)
            hue = (colour.b - colour.r) / delta + 2;
        else
            hue = (colour.r - colour.g) / delta + 4;
        hue /= 6;
        // Reds leaning to blue come out negative: for (1, 0, 1) the hue is -1 / 6, moved round to
        // 5/6.
        hsv.h = hue < 0 ? hue + 1 : hue;
    }
    return hsv;
}

Engine::Color ShowHealthImage::FromHsv(const Hsv& hsv)
{
    // Drops whole turns, so hue 1 equals hue 0, then scales to six sectors.
    const float h = (hsv.h - std::floor(hsv.h)) * 6;
    const float c = hsv.v * hsv.s;
    // The middle channel rises and falls across sectors: at h = 1 it equals c, at h = 2 it is 0.
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    const float m = hsv.v - c;
    float r = 0, g = 0, b = 0;
    // The remainder covers a tiny negative hue that rounds up to a full turn: 6 becomes sector 0,
    // red.
    switch (static_cast<int>(h) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return Engine::Color(r + m, g + m, b + m, hsv.a);
}

// Hue runs straight between the two numbers, not by the shorter way round the circle. From red (0)
// to green (1/3), t = 0.5 gives hue 1/6, which is yellow.
Engine::Color ShowHealthImage::LerpHsv(const Hsv& empty, const Hsv& full, float t)
{
    // Health outside 0 to 1 takes the nearer end's tint.
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    return FromHsv({lerp(empty.h, full.h), lerp(empty.s, full.s), lerp(empty.v, full.v), lerp(empty.a, full.a)});
}

void ShowHealthImage::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowHealthImage, Engine::MonoBehaviour>("Brantel.GameStructure.Players.Components.ShowHealthImage")
        .Field("HealthTintFull", &ShowHealthImage::HealthTintFull)
        .Field("HealthTintEmpty", &ShowHealthImage::HealthTintEmpty);
}

} // namespace Brantel::GameStructure::Players::Components
