/*
 * Installs the null renderer and then scripted input; without a script path the input is still a
 * ScriptedInput, built from an empty JSON array instead of a file.
 */
#include "Engine/Rendering/HeadlessPresentation.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

void InstallHeadlessPresentation(const std::string& inputScriptPath)
{
    RenderSystem::Install(std::make_unique<NullRenderer>());
    if (!inputScriptPath.empty())
        InputSystem::Install(ScriptedInput::FromFile(inputScriptPath));
    else
        InputSystem::Install(ScriptedInput::FromJson("[]"));
}

} // namespace Engine
