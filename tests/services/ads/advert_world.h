#pragma once
// The built-in game with adverts on, on the simulated network, for the advert and photo tests:
// the network's start-up is held until StartAdverts() (as a script's "workers" holds it), loads
// take one second of virtual time, and the device has a network unless a test takes it away.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/adverts/advert_network.h"
#include "engine/platform/reachability.h"
#include "engine/threads/executor.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_rewarded_video.h"
#include "tests/debug/game_world.h"

namespace kissa::testing {

class AdvertWorld : public GameWorld {
protected:
    AdvertWorld() : GameWorld(false, true) {
        engine::setInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        world.service<engine::Executor>().setHoldResults(true);
        world.service<engine::AdvertNetwork>().settings().startSeconds = 0;
    }
    void TearDown() override {
        engine::setInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        GameWorld::TearDown();
    }

    engine::AdvertNetwork& network() { return world.service<engine::AdvertNetwork>(); }
    static void SetNetwork(bool on) {
        engine::setInternetReachability(on ? engine::NetworkReachability::ViaLocalAreaNetwork
                                           : engine::NetworkReachability::NotReachable);
    }
    // The network reports its start-up: the first requests go out.
    void StartAdverts() {
        // Settling also waits for the title's banner download, which GameWorld sends to a port
        // that refuses at once.
        ASSERT_TRUE(world.service<engine::Executor>().settle(std::chrono::seconds(5)));
        world.frames(1);
        ASSERT_TRUE(AdController::m_OnInitAds);
    }
    // Started, and every first request loaded.
    void AdvertsReady() {
        StartAdverts();
        LoadTime();
    }
    void LoadTime() { world.advance(network().settings().loadSeconds + 0.05); }

    // The records of one format and event since the world started ("rewarded", "load").
    int Count(const std::string& format, const std::string& event) const {
        int n = 0;
        for (const engine::AdvertRecord& r : const_cast<AdvertWorld*>(this)->network().records())
            n += r.format == format && r.event == event;
        return n;
    }
    bool VideoOnScreen() {
        auto fs = network().fullScreen();
        return fs && fs->format == engine::AdvertFormat::Rewarded;
    }
    // Watches the video to its end and closes it, as the player does.
    void WatchVideoToTheEnd() {
        world.advance(network().settings().rewardedSeconds + 0.1);
        tap("SimulatedAdvert/CloseButton");
        world.frames(1);
    }
    // The board's watch button, then the punch.
    void TapWatch(const std::string& board) {
        tap("CanvasUI/PanelCanvas/" + board + "/CheckButton");
        world.advance(0.25);
    }
    static constexpr const char* kLoadAdsBoard = "CanvasUI/PanelCanvas/LoadAdsBoard";
    // The waiting board's messages and retry button that are shown, as "MessageOffNet+RetryButton".
    std::string WaitingBoardShows() const {
        std::string out;
        for (const char* child : {"MessageError", "MessageOffNet", "MessageLoadAds", "RetryButton"})
            if (shown(std::string(kLoadAdsBoard) + "/" + child))
                out += (out.empty() ? "" : "+") + std::string(child);
        return shown(kLoadAdsBoard) ? out : "no board";
    }
};

}  // namespace kissa::testing
