#pragma once
// The adverts of the simulated advertising network (engine/adverts/advert_network.h),
// in the shape a mobile advertising SDK gives them: a banner at the bottom of the screen, an
// interstitial and a rewarded video, each made with a unit identifier, loaded with an empty
// request, asked whether it is loaded, shown, destroyed.
//
//   - Every event reaches its handler on the main thread, in the Update phase of a later
//     frame (never inside the call that caused it), so a handler may load, show or replace
//     adverts freely.
//   - The game holds an advert by shared_ptr; the network keeps only a weak reference. An
//     advert that is destroyed, or whose last holder let go, gets no event any more: a video
//     replaced by a new request cannot report into the new one's state.
//   - A full-screen advert is kept alive by the network while it is on screen, so its closed
//     event comes even when the game has already made the next one.
//   - Handlers capture handles of the game's components, never raw pointers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AdvertFormat { Banner, Interstitial, Rewarded };
std::string_view advertFormatName(AdvertFormat f);  // "banner", "interstitial", "rewarded"

// The network's published test unit identifiers: they load like any other unit, and a game
// uses them while it is being tested.
inline constexpr const char* kTestBannerUnitId = "sim-test/banner";
inline constexpr const char* kTestInterstitialUnitId = "sim-test/interstitial";
inline constexpr const char* kTestRewardedUnitId = "sim-test/rewarded";

struct AdRequest {};  // the empty request: the simulated network targets nothing
struct AdvertError {
    std::string message;
};
struct AdvertReward {
    std::string type;
    double amount = 0;
};

class Advert : public std::enable_shared_from_this<Advert> {
public:
    // Idle → Loading → Loaded or Failed; Loaded → Showing → Used (shown and closed, or failed
    // to show). Destroyed is final. A new load starts over from any state but Showing and
    // Destroyed, and drops the outcome of an earlier one.
    enum class State { Idle, Loading, Loaded, Failed, Showing, Used, Destroyed };

    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    AdvertFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }

    std::function<void()> onLoaded;
    std::function<void(const AdvertError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const AdvertError&)> onFailedToShow;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;

    // The outcome comes after the network's load time: failed without a network, before the
    // network was started, with an empty unit identifier, or as its failure rate says.
    void load(const AdRequest& request);
    // Gone from the screen; no event comes any more.
    void destroy();

protected:
    Advert(AdvertFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
    bool isLoadedNow() const { return state_ == State::Loaded; }
    void showNow();

private:
    friend class AdvertNetwork;
    AdvertFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    unsigned generation_ = 0;  // bumped by load and destroy: older pending outcomes are dropped
};

class BannerView : public Advert {
public:
    enum class Size { Smart };
    enum class Position { Bottom };
    // On screen from its load until it is destroyed.
    static std::shared_ptr<BannerView> create(std::string unitId, Size size, Position position);

private:
    explicit BannerView(std::string unitId) : Advert(AdvertFormat::Banner, std::move(unitId)) {}
};

class InterstitialAd : public Advert {
public:
    static std::shared_ptr<InterstitialAd> create(std::string unitId);
    // True only when show() would put it on screen.
    bool isLoaded() const { return isLoadedNow(); }
    // Covers the screen: opening, then closed when the player closes it after its countdown.
    // Not loaded (or the network's show failure rate): failed to show.
    void show() { showNow(); }

private:
    explicit InterstitialAd(std::string unitId) : Advert(AdvertFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public Advert {
public:
    static std::shared_ptr<RewardedAd> create(std::string unitId);
    bool isLoaded() const { return isLoadedNow(); }
    // As an interstitial, with the reward earned when the countdown has run out, before the
    // close button appears.
    void show() { showNow(); }

    std::function<void(const AdvertReward&)> onRewardEarned;

private:
    explicit RewardedAd(std::string unitId) : Advert(AdvertFormat::Rewarded, std::move(unitId)) {}
};

}  // namespace engine
