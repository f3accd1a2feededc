/*
 * Awake records the text, its original font size and the screen density; then Start, OnEnable or
 * Update, whichever Run selects, calls SetTextSize. The size is derived from the recorded original
 * each time, so repeated calls do not compound. Without a text or a density the font size is left
 * alone.
 */
#include "Brantel/UI/Other/Components/ScaleTextBasedOnScreenSize.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Brantel::UI::Other::Components {

namespace {
bool ApproximatelyZero(float v) { return std::fabs(v) < 1e-5f; }
} // namespace

void ScaleTextBasedOnScreenSize::Awake()
{
    if (auto* text = GetComponent<Engine::Text>()) {
        m_text = Engine::Ref<Engine::Text>(text);
        m_originalSize = text->fontSize();
    }
    // Overwrites whatever the field held before. A value written after Awake is used by the next
    // SetTextSize, though a screen density of zero still blocks scaling.
    ScreenDpiEditForTesting = Engine::Screen::dpi();
    if (ApproximatelyZero(ScreenDpiEditForTesting))
        Engine::Log::Warning("Screen.dpi is 0. Not performing text scaling", this);
}

void ScaleTextBasedOnScreenSize::Start()
{
    if (Run == RunType::OnStart)
        SetTextSize();
}

void ScaleTextBasedOnScreenSize::OnEnable()
{
    if (Run == RunType::OnEnable)
        SetTextSize();
}

void ScaleTextBasedOnScreenSize::Update()
{
    if (Run == RunType::OnUpdate)
        SetTextSize();
}

void ScaleTextBasedOnScreenSize::SetTextSize()
{
    const float height = static_cast<float>(Engine::Screen::height());
    // Without a density (or a screen) there is no physical size to scale by.
    if (!m_text || ApproximatelyZero(Engine::Screen::dpi()) || ApproximatelyZero(ScreenDpiEditForTesting) ||
        height <= 0)
        return;
    const float screenInches = height / ScreenDpiEditForTesting;
    // A height of 2560 at 320 dpi is 8 inches; with a reference of 4 and an original size of 25,
    // 0.5 * 25 = 12.5 is rounded up to 13.
    const double size = std::ceil(static_cast<double>(ReferenceSizeInInches / screenInches) * m_originalSize);
    // std::clamp needs ordered bounds, so a MaxSize below MinSize is raised to it. Clamping before
    // the cast also keeps a huge result on a tiny screen within the integer range.
    const double clamped =
        std::clamp(size, static_cast<double>(MinSize), static_cast<double>(std::max(MinSize, MaxSize)));
    m_text->SetFontSize(static_cast<int32_t>(clamped));
}

void ScaleTextBasedOnScreenSize::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<RunType>(
        "Brantel.UI.Other.Components.ScaleTextBasedOnScreenSize.RunType",
        {{"OnStart", RunType::OnStart}, {"OnEnable", RunType::OnEnable}, {"OnUpdate", RunType::OnUpdate}});
    registry
        .Class<ScaleTextBasedOnScreenSize, Engine::MonoBehaviour>(
            "Brantel.UI.Other.Components.ScaleTextBasedOnScreenSize")
        .Field("Run", &ScaleTextBasedOnScreenSize::Run)
        .Field("MinSize", &ScaleTextBasedOnScreenSize::MinSize)
        .Field("MaxSize", &ScaleTextBasedOnScreenSize::MaxSize)
        .Field("ReferenceSizeInInches", &ScaleTextBasedOnScreenSize::ReferenceSizeInInches)
        .Field("ScreenDpiEditForTesting", &ScaleTextBasedOnScreenSize::ScreenDpiEditForTesting);
}

} // namespace Brantel::UI::Other::Components
