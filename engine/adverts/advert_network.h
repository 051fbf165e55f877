#pragma once
// The simulated advertising network: what a mobile advertising SDK with mediation offers a
// game, with no network behind it. There is no real network here, so every outcome is made
// up, deterministically:
//
//   - Start-up (`initialize`) runs on a worker of the executor, so a script's "workers" waits
//     for it; its completion callback is called on that worker, as an SDK may, and must only
//     hand its work to `runOnMainThread`.
//   - A load ends after `loadSeconds` of virtual time (the world's unscaled clock). It fails
//     when the network was not started, the unit identifier is empty, the device has no
//     network (engine/platform/reachability.h) when it ends, or as `failureRate` says: the
//     failures of each format are spread evenly over its loads (rate 0.5: every second load).
//   - A show fails when the advert is not loaded, another full-screen advert is on screen, or
//     as `showFailureRate` says; a failed show uses the advert up (it is no longer loaded).
//   - A full-screen advert covers the screen with a stand-in: a root canvas "SimulatedAdvert"
//     above everything, with its countdown ("SimulatedAdvert/Countdown") and, once the
//     countdown has run out, its close button ("SimulatedAdvert/CloseButton"); the reward of a
//     rewarded video is earned at that moment. The stand-in is scene objects, so it is drawn in
//     the window, blocks taps in both backends and is closed by a tap, headless too.
//   - A loaded SDK banner shows as a strip at the bottom ("SimulatedBanner"), the second
//     network's banner (SecondBannerView) as a strip at the top ("SimulatedSecondBanner").
//     They take the taps that land on them and do nothing with them.
//   - Everything that happens is recorded (`records`; the runner's dump section "adverts").
//
// Settings come from the command line (engine/backends/headless/app_options.h) or tests.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/adverts/adverts.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace engine {

class Executor;
class SecondBannerView;
class Text;

struct AdvertSettings {
    double startSeconds = 0.2;       // real time the start-up takes on its worker
    double loadSeconds = 1.0;        // virtual time from a load to its outcome
    double failureRate = 0;          // share of the loads of each format that fail, 0..1
    double showFailureRate = 0;      // share of the shows of each format that fail, 0..1
    double rewardedSeconds = 5;      // a video's countdown, before its reward and close button
    double interstitialSeconds = 3;  // an interstitial's countdown, before its close button
    bool off = false;                // a run without adverts: the game starts none
};

// One thing that happened. `format` is "banner", "interstitial", "rewarded", "second-banner"
// or "network"; `detail` says why a load or show failed.
struct AdvertRecord {
    double time = 0;  // the world's unscaled time
    std::string event;
    std::string format;
    std::string unit;
    std::string detail;
};

class AdvertNetwork : public Service {
public:
    explicit AdvertNetwork(World& w);
    ~AdvertNetwork() override;
    AdvertNetwork(const AdvertNetwork&) = delete;
    AdvertNetwork& operator=(const AdvertNetwork&) = delete;

    AdvertSettings& settings() { return settings_; }
    const AdvertSettings& settings() const { return settings_; }

    // --- start-up -------------------------------------------------------------------
    // Recorded only; an SDK wants it before initialize.
    void initializeMediationAdapter();
    // Main thread. A second call is recorded and ignored.
    void initialize(std::function<void()> onComplete);
    // Set on the start-up worker just before it calls back, so the main thread sees it no
    // later than the work the callback hands over.
    bool initialized() const;
    // Any thread: the action runs on the main thread in the Executor phase of a later frame.
    void runOnMainThread(std::function<void()> action);

    // --- what is on screen --------------------------------------------------------------
    struct FullScreen {
        AdvertFormat format;
        std::string unit;
        double secondsLeft;  // of the countdown; 0 once it has run out
        bool closable;
    };
    std::optional<FullScreen> fullScreen() const;
    // The player's tap on the stand-in's close button. False (nothing happens) while no
    // full-screen advert is on screen or its countdown still runs.
    bool closeFullScreen();
    bool bannerShown() const;
    bool secondBannerShown() const;

    // --- records ----------------------------------------------------------------------------
    const std::deque<AdvertRecord>& records() const { return records_; }
    // The records since the last call, oldest first.
    std::vector<AdvertRecord> takeNew();

private:
    friend class Advert;
    friend class SecondBannerView;
    struct StartState;
    struct Pending {
        double due = 0;
        unsigned long long order = 0;
        std::weak_ptr<Advert> advert;
        std::shared_ptr<Advert> keep;  // set where the event must come although the game let go
        unsigned generation = 0;
        std::function<void(Advert&)> fire;
    };
    struct Showing {
        std::shared_ptr<Advert> advert;
        double seconds = 0;
        double endsAt = -1;  // set when it opens
        bool closable = false;
    };

    double now() const;
    void record(std::string event, std::string format, std::string unit, std::string detail = "");
    void record(std::string event, const Advert& a, std::string detail = "");
    void schedule(Advert& a, double delay, std::function<void(Advert&)> fire, bool keepAlive = false);
    void startLoad(Advert& a);
    void startShow(Advert& a);
    void destroyed(Advert& a);
    void finishLoad(Advert& a);
    bool failsNext(std::array<long, 3>& counts, AdvertFormat f, double rate);
    void addSecondBanner(SecondBannerView* b);
    void secondBannerCall(const SecondBannerView& b, const char* event);

    // The Update-phase hook: events that are due, the countdown, the stand-ins.
    void step();
    void refreshStandIns();
    void buildFullScreen();
    void dropFullScreen();

    World& world_;
    Executor& executor_;
    int hook_ = 0;
    AdvertSettings settings_;
    std::shared_ptr<StartState> start_;

    std::vector<Pending> pending_;
    unsigned long long order_ = 0;
    std::vector<std::weak_ptr<Advert>> banners_;
    std::vector<Handle<Component>> secondBanners_;
    std::optional<Showing> showing_;
    std::array<long, 3> loads_{}, shows_{};

    ObjectHandle fullScreenRoot_, bannerStrip_, secondStrip_;
    Handle<Text> countdown_;
    ObjectHandle closeButton_;

    std::deque<AdvertRecord> records_;
    size_t untaken_ = 0;
};

// The current world's network.
inline AdvertNetwork& adverts() {
    return World::current().service<AdvertNetwork>();
}

}  // namespace engine
