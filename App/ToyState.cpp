/*
 * Adds the music's state and the advert log to a JSON object that the caller owns, overwriting
 * entries of the same names.
 */
#include "App/ToyState.h"

#include "App/AdvertLog.h"
#include "App/MusicAcrossScenes.h"
#include "Engine/Audio/AudioSource.h"

void AddToyState(nlohmann::json& dump)
{
    // With no music object, or none with an audio source, the "music" key is left out altogether.
    if (const MusicAcrossScenes* music = MusicAcrossScenes::playing())
        if (const auto* source = music->GetComponent<Engine::AudioSource>())
            dump["music"] = {{"playing", source->isPlaying()}, {"time", source->time()}};
    // Created as an array so that an empty log gives [] and not null.
    nlohmann::json banners = nlohmann::json::array();
    for (const Engine::Ads::BannerView& banner : AdvertLog::banners())
        banners.push_back({{"adUnitId", banner.adUnitId()},
                           {"size", banner.size().Describe()},
                           {"loaded", banner.isLoaded()},
                           {"showing", banner.isShowing()},
                           {"destroyed", banner.isDestroyed()}});
    dump["banners"] = banners;
    dump["fullScreenAdvertsShown"] = AdvertLog::fullScreenShown();
}
