#pragma once
// Plays a video advert, when one is ready, as its scene starts.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Advertising::VideoAds::Components {

class ShowAdvert : public Engine::MonoBehaviour {
public:
    /// VideoAds::ShowAdvert, once, before the first frame.
    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Advertising::VideoAds::Components
