#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the audio clip and source classes and the ".wav" and ".ogg" file kinds.
void RegisterAudioTypes(TypeRegistry& registry);

} // namespace Engine
