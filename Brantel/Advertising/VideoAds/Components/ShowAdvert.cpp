/*
 * Asks for a plain video advert once, when the component starts; if none is ready at that moment,
 * it does not try again later.
 */
#include "Brantel/Advertising/VideoAds/Components/ShowAdvert.h"

#include "Brantel/Advertising/VideoAds/VideoAds.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Advertising::VideoAds::Components {

void ShowAdvert::Start() { VideoAds::ShowAdvert(); }

void ShowAdvert::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowAdvert, Engine::MonoBehaviour>("Brantel.Advertising.VideoAds.Components.ShowAdvert");
}

} // namespace Brantel::Advertising::VideoAds::Components
