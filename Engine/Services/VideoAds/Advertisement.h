#pragma once
// The video advert service, served locally. An advert is ready when the settings say so. A
// shown advert covers the screen as a clearly labelled test video: the player can skip it once
// the skip button appears or watch it to the end, and the result callback hears Skipped or
// Finished. Without a player (headless runs) the advert ends on the next frame with the
// configured result. Showing when nothing is ready reports Failed at once.

#include <functional>
#include <optional>
#include <string>

namespace Engine::VideoAds {

enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

struct VideoAdSettings {
    /// Whether an advert is ready to show.
    bool ready = true;
    /// Real seconds the advert plays.
    float length = 5;
    /// Seconds after which the skip button appears.
    float skippableAfter = 2;
    /// What a headless run reports.
    ShowResult headlessResult = ShowResult::Finished;
};

class Advertisement {
public:
    static void Initialize(const std::string& gameId, bool testMode = true);
    static bool isInitialized();
    static bool isSupported() { return true; }
    /// Whether an advert can be shown now (none while one shows).
    static bool IsReady(const std::string& placementId = "");
    static bool isShowing();
    /// Shows an advert without a result.
    static void Show(const std::string& placementId = "");
    static void Show(const std::string& placementId, ShowOptions options);

    static const VideoAdSettings& settings();
    static void SetSettings(VideoAdSettings settings);

    /// The player's controls, also reachable by pointer on screen.
    static void Skip();
    /// The skip button in screen pixels (present only once the advert may be skipped).
    static std::optional<struct SkipArea> skipButton();
};

struct SkipArea {
    float x, y, width, height;
};

} // namespace Engine::VideoAds
