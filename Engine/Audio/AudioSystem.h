#pragma once
// Drives the sound back-end once per frame and hands it to the audio sources. Created on first
// use with the null back-end unless the start-up code chose another; one per runtime.

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Runtime.h"

#include <memory>

namespace Engine {

class AudioSystem : public RuntimeSystem {
public:
    /// The system of the current runtime, created (and added to the runtime) when needed.
    static AudioSystem& Get();
    /// The system if one exists, else none (for releasing voices during teardown).
    static AudioSystem* Existing();
    /// Chooses the back-end; call before any audio source exists.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);

    AudioBackend& backend() { return *m_backend; }

    void EndFrame() override;

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

private:
    std::unique_ptr<AudioBackend> m_backend;
    Runtime* m_runtime = nullptr;
};

} // namespace Engine
