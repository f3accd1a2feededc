#pragma once
// The ear of the scene: the global pause and the global volume of every sound.

namespace Engine {

class AudioListener {
public:
    /// While true every source holds its position (isPlaying stays as it was).
    static bool pause();
    static void SetPause(bool paused);
    /// Master gain 0..1 (values outside are clamped).
    static float volume();
    static void SetVolume(float volume);
};

} // namespace Engine
