#include "engine/adverts/advert_network.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/adverts/second_banner_view.h"
#include "engine/platform/reachability.h"
#include "engine/scene/object.h"
#include "engine/threads/executor.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr size_t kMaxRecords = 2000;
constexpr double kEpsilon = 1e-9;
// Above every canvas of the game; the full-screen advert above the banners.
constexpr int kBannerSortOrder = 31000;
constexpr int kFullScreenSortOrder = 32000;
// The bottom strip stays below the game's item bar, the top one above its menu buttons.
constexpr float kBannerHeight = 64.f;
constexpr float kSecondBannerHeight = 44.f;

UiColor rgb(int r, int g, int b, int a = 255) {
    return UiColor{glm::vec4(r / 255.f, g / 255.f, b / 255.f, a / 255.f)};
}

// A root canvas laid out for the game's reference screen, as the game's own canvases are.
SceneObject* makeRootCanvas(const char* name, int sortOrder) {
    SceneObject* root = world().createObject(name);
    root->addComponent<Canvas>()->setSortOrder(sortOrder);
    auto* scaler = root->addComponent<CanvasScaler>();
    scaler->setReferenceResolution({1080.f, 1920.f});
    scaler->setMatchWidthOrHeight(0.5f);
    root->getComponent<Canvas>()->refresh();
    return root;
}

SceneObject* makeRect(const char* name, SceneObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      glm::vec2 pivot, glm::vec2 size, glm::vec2 position) {
    SceneObject* o = world().createObject(name, parent);
    RectData& r = o->transform().rectData();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.sizeDelta = size;
    r.anchoredPosition = position;
    return o;
}

void addImage(SceneObject* o, UiColor color, bool takesTaps) {
    auto* image = o->addComponent<Image>();
    image->m_color = color;
    image->setRaycastTarget(takesTaps);
}

Text* addText(SceneObject* o, const std::string& text, int size, UiColor color) {
    auto* t = o->addComponent<Text>();
    t->setFontSize(size);
    t->m_color = color;
    t->setAlignment(TextAlignment::MiddleCenter);
    t->setText(text);
    return t;
}

// A strip across the screen at the bottom (pivot y 0) or the top (pivot y 1).
ObjectHandle makeStrip(const char* name, bool top, UiColor color, const std::string& label) {
    SceneObject* root = makeRootCanvas(name, kBannerSortOrder);
    const float edge = top ? 1.f : 0.f;
    const float height = top ? kSecondBannerHeight : kBannerHeight;
    SceneObject* strip =
        makeRect("Strip", root, {0.f, edge}, {1.f, edge}, {0.5f, edge}, {0.f, height}, {0.f, 0.f});
    addImage(strip, color, true);
    SceneObject* text = makeRect("Text", strip, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    addText(text, label, 28, rgb(70, 70, 70));
    return root->handle();
}

void destroyObject(ObjectHandle& h) {
    if (SceneObject* o = h.get()) world().destroy(o);
    h = ObjectHandle();
}

}  // namespace

std::string_view advertFormatName(AdvertFormat f) {
    switch (f) {
        case AdvertFormat::Banner:
            return "banner";
        case AdvertFormat::Interstitial:
            return "interstitial";
        case AdvertFormat::Rewarded:
            return "rewarded";
    }
    return "banner";
}

// Shared with the start-up worker: the network going away tells it not to call back.
struct AdvertNetwork::StartState {
    std::mutex mutex;
    bool alive = true;
    std::atomic<bool> done{false};
    std::function<void()> onComplete;
};

AdvertNetwork::AdvertNetwork(World& w) : world_(w), executor_(w.service<Executor>()) {
    hook_ = world_.addPhaseHook(Phase::Update, [this] { step(); });
}

AdvertNetwork::~AdvertNetwork() {
    if (start_) {
        std::lock_guard lock(start_->mutex);
        start_->alive = false;
    }
    world_.removePhaseHook(hook_);
}

double AdvertNetwork::now() const {
    return world_.time().unscaledTime;
}

// ---------------------------------------------------------------- start-up

void AdvertNetwork::initializeMediationAdapter() {
    record("mediation-adapter", "network", "");
}

void AdvertNetwork::initialize(std::function<void()> onComplete) {
    if (start_) {
        record("initialize-again", "network", "", "ignored");
        return;
    }
    record("initialize", "network", "");
    start_ = std::make_shared<StartState>();
    start_->onComplete = std::move(onComplete);
    std::shared_ptr<StartState> state = start_;
    const auto seconds = std::chrono::duration<double>(std::max(0.0, settings_.startSeconds));
    executor_.run<bool>(
        "advert network start-up",
        [state, seconds](std::stop_token stop) {
            const auto until = std::chrono::steady_clock::now() + seconds;
            while (std::chrono::steady_clock::now() < until) {
                if (stop.stop_requested()) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            std::lock_guard lock(state->mutex);
            if (!state->alive || stop.stop_requested()) return false;
            state->done = true;
            if (state->onComplete) state->onComplete();  // on this worker, as an SDK may
            return true;
        },
        [this](bool done) {
            if (done) record("initialized", "network", "");
        });
}

bool AdvertNetwork::initialized() const {
    return start_ && start_->done;
}

void AdvertNetwork::runOnMainThread(std::function<void()> action) {
    executor_.post(std::move(action));
}

// ---------------------------------------------------------------- records

void AdvertNetwork::record(std::string event, std::string format, std::string unit, std::string detail) {
    records_.push_back({std::round(now() * 1000.0) / 1000.0, std::move(event), std::move(format),
                        std::move(unit), std::move(detail)});
    ++untaken_;
    if (records_.size() > kMaxRecords) {
        records_.pop_front();
        untaken_ = std::min(untaken_, records_.size());
    }
}

void AdvertNetwork::record(std::string event, const Advert& a, std::string detail) {
    record(std::move(event), std::string(advertFormatName(a.format())), a.unitId(), std::move(detail));
}

std::vector<AdvertRecord> AdvertNetwork::takeNew() {
    std::vector<AdvertRecord> out(records_.end() - long(untaken_), records_.end());
    untaken_ = 0;
    return out;
}

// ---------------------------------------------------------------- events

void AdvertNetwork::schedule(Advert& a, double delay, std::function<void(Advert&)> fire, bool keepAlive) {
    Pending p;
    p.due = now() + delay;
    p.order = order_++;
    p.advert = a.weak_from_this();
    if (keepAlive) p.keep = a.shared_from_this();
    p.generation = a.generation_;
    p.fire = std::move(fire);
    pending_.push_back(std::move(p));
}

bool AdvertNetwork::failsNext(std::array<long, 3>& counts, AdvertFormat f, double rate) {
    rate = std::clamp(rate, 0.0, 1.0);
    const long k = counts[size_t(f)]++;
    return std::floor(double(k + 1) * rate + kEpsilon) > std::floor(double(k) * rate + kEpsilon);
}

void AdvertNetwork::startLoad(Advert& a) {
    if (a.state_ == Advert::State::Destroyed || a.state_ == Advert::State::Showing) {
        record("load", a, a.state_ == Advert::State::Destroyed ? "destroyed: ignored" : "on screen: ignored");
        return;
    }
    ++a.generation_;
    a.state_ = Advert::State::Loading;
    record("load", a);
    if (a.format() == AdvertFormat::Banner) banners_.push_back(a.weak_from_this());
    schedule(a, std::max(0.0, settings_.loadSeconds), [this](Advert& ad) { finishLoad(ad); });
}

void AdvertNetwork::finishLoad(Advert& a) {
    std::string why;
    if (!initialized())
        why = "the network is not started";
    else if (a.unitId().empty())
        why = "no unit identifier";
    else if (!networkReachable())
        why = "no network";
    else if (failsNext(loads_, a.format(), settings_.failureRate))
        why = "no fill";
    if (why.empty()) {
        a.state_ = Advert::State::Loaded;
        record("loaded", a);
        if (a.onLoaded) a.onLoaded();
        return;
    }
    a.state_ = Advert::State::Failed;
    record("failed-to-load", a, why);
    if (a.onFailedToLoad) a.onFailedToLoad(AdvertError{why});
}

void AdvertNetwork::startShow(Advert& a) {
    std::string why;
    if (a.state_ != Advert::State::Loaded)
        why = "not loaded";
    else if (showing_)
        why = "another advert is on screen";
    else if (failsNext(shows_, a.format(), settings_.showFailureRate))
        why = "the advert could not be shown";
    if (!why.empty()) {
        if (a.state_ == Advert::State::Loaded) a.state_ = Advert::State::Used;
        record("failed-to-show", a, why);
        schedule(a, 0, [why](Advert& ad) {
            if (ad.onFailedToShow) ad.onFailedToShow(AdvertError{why});
        });
        return;
    }
    a.state_ = Advert::State::Showing;
    record("show", a);
    Showing s;
    s.advert = a.shared_from_this();
    s.seconds = std::max(0.0, a.format() == AdvertFormat::Rewarded ? settings_.rewardedSeconds
                                                                   : settings_.interstitialSeconds);
    showing_ = std::move(s);
    buildFullScreen();
    schedule(a, 0, [this](Advert& ad) {
        if (!showing_ || showing_->advert.get() != &ad) return;
        showing_->endsAt = now() + showing_->seconds;
        record("opening", ad);
        if (ad.onOpening) ad.onOpening();
    });
}

void AdvertNetwork::destroyed(Advert& a) {
    ++a.generation_;
    a.state_ = Advert::State::Destroyed;
    record("destroy", a);
    if (showing_ && showing_->advert.get() == &a) {
        showing_.reset();
        dropFullScreen();
    }
}

std::optional<AdvertNetwork::FullScreen> AdvertNetwork::fullScreen() const {
    if (!showing_) return std::nullopt;
    const double left = showing_->endsAt < 0 ? showing_->seconds : std::max(0.0, showing_->endsAt - now());
    return FullScreen{showing_->advert->format(), showing_->advert->unitId(), showing_->closable ? 0.0 : left,
                      showing_->closable};
}

bool AdvertNetwork::closeFullScreen() {
    if (!showing_ || !showing_->closable) return false;
    std::shared_ptr<Advert> a = std::move(showing_->advert);
    showing_.reset();
    dropFullScreen();
    a->state_ = Advert::State::Used;
    record("closed", *a);
    schedule(
        *a, 0,
        [](Advert& ad) {
            if (ad.onClosed) ad.onClosed();
        },
        true);
    return true;
}

void AdvertNetwork::step() {
    const double t = now();
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= t + kEpsilon) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& p : due) {
        std::shared_ptr<Advert> a = p.keep ? p.keep : p.advert.lock();
        if (a && a->generation_ == p.generation) p.fire(*a);
    }

    if (showing_ && showing_->endsAt >= 0 && !showing_->closable && t + kEpsilon >= showing_->endsAt) {
        showing_->closable = true;
        std::shared_ptr<Advert> a = showing_->advert;
        if (auto* video = dynamic_cast<RewardedAd*>(a.get())) {
            record("reward", *a);
            if (video->onRewardEarned) video->onRewardEarned(AdvertReward{"reward", 1});
        }
    }
    refreshStandIns();
}

// ---------------------------------------------------------------- second network

void AdvertNetwork::addSecondBanner(SecondBannerView* b) {
    secondBanners_.push_back(Handle<Component>(b));
}

void AdvertNetwork::secondBannerCall(const SecondBannerView& b, const char* event) {
    record(event, "second-banner", b.gameObject() ? b.gameObject()->path() : "");
}

bool AdvertNetwork::secondBannerShown() const {
    for (const auto& h : secondBanners_)
        if (auto* b = dynamic_cast<SecondBannerView*>(h.get()); b && b->isActiveAndEnabled() && b->shown())
            return true;
    return false;
}

bool AdvertNetwork::bannerShown() const {
    for (const auto& w : banners_)
        if (auto b = w.lock(); b && b->state() == Advert::State::Loaded) return true;
    return false;
}

// ---------------------------------------------------------------- stand-ins

void AdvertNetwork::refreshStandIns() {
    std::erase_if(banners_, [](const std::weak_ptr<Advert>& w) {
        auto b = w.lock();
        return !b || b->state() == Advert::State::Destroyed;
    });
    std::erase_if(secondBanners_, [](const Handle<Component>& h) { return !h.get(); });

    std::shared_ptr<Advert> banner;
    for (const auto& w : banners_)
        if (auto b = w.lock(); b && b->state() == Advert::State::Loaded) banner = b;
    if (banner && !bannerStrip_.get())
        bannerStrip_ =
            makeStrip("SimulatedBanner", false, rgb(236, 236, 236), "Advert (simulated) " + banner->unitId());
    if (!banner) destroyObject(bannerStrip_);

    const bool second = secondBannerShown();
    if (second && !secondStrip_.get())
        secondStrip_ =
            makeStrip("SimulatedSecondBanner", true, rgb(255, 238, 206), "Second network advert (simulated)");
    if (!second) destroyObject(secondStrip_);

    if (!showing_) return;
    if (!fullScreenRoot_.get()) buildFullScreen();
    if (Text* t = countdown_.get()) {
        const auto fs = fullScreen();
        const int left = int(std::ceil(fs->secondsLeft - kEpsilon));
        const bool video = fs->format == AdvertFormat::Rewarded;
        t->gameObject()->setActive(!fs->closable || video);
        t->setFontSize(fs->closable ? 72 : 160);
        t->setText(fs->closable ? "Reward earned" : std::to_string(std::max(left, 0)));
    }
    if (SceneObject* close = closeButton_.get()) close->setActive(showing_->closable);
}

void AdvertNetwork::buildFullScreen() {
    dropFullScreen();
    if (!showing_) return;
    const Advert& a = *showing_->advert;
    SceneObject* root = makeRootCanvas("SimulatedAdvert", kFullScreenSortOrder);
    SceneObject* cover =
        makeRect("Cover", root, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    addImage(cover, rgb(28, 30, 44), true);
    const bool video = a.format() == AdvertFormat::Rewarded;
    SceneObject* title =
        makeRect("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.f, 120.f}, {0.f, 320.f});
    addText(title, video ? "Rewarded video (simulated)" : "Interstitial advert (simulated)", 56,
            rgb(255, 255, 255));
    SceneObject* unit =
        makeRect("Unit", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.f, 60.f}, {0.f, 220.f});
    addText(unit, a.unitId(), 32, rgb(180, 184, 200));
    SceneObject* countdown =
        makeRect("Countdown", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.f, 240.f}, {0.f, -40.f});
    countdown_ = Handle<Text>(addText(countdown, "", 160, rgb(255, 214, 102)));
    SceneObject* close =
        makeRect("CloseButton", root, {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {220.f, 120.f}, {-40.f, -80.f});
    addImage(close, rgb(240, 240, 240), true);
    close->addComponent<Button>()->addOnClick([this] { closeFullScreen(); });
    SceneObject* label =
        makeRect("Text", close, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    addText(label, "Close", 44, rgb(30, 30, 30));
    close->setActive(false);
    closeButton_ = close->handle();
    fullScreenRoot_ = root->handle();
}

void AdvertNetwork::dropFullScreen() {
    destroyObject(fullScreenRoot_);
    countdown_ = Handle<Text>();
    closeButton_ = ObjectHandle();
}

// ---------------------------------------------------------------- the adverts

void Advert::load(const AdRequest&) {
    adverts().startLoad(*this);
}

void Advert::destroy() {
    if (state_ == State::Destroyed) return;
    adverts().destroyed(*this);
}

void Advert::showNow() {
    adverts().startShow(*this);
}

std::shared_ptr<BannerView> BannerView::create(std::string unitId, Size, Position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(unitId)));
}

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string unitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

std::shared_ptr<RewardedAd> RewardedAd::create(std::string unitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

// ---------------------------------------------------------------- second banner

KISSA_REGISTER(SecondBannerView)

void SecondBannerView::awake() {
    adverts().addSecondBanner(this);
}

void SecondBannerView::show() {
    shown_ = true;
    adverts().secondBannerCall(*this, "show");
}

void SecondBannerView::hide() {
    shown_ = false;
    adverts().secondBannerCall(*this, "hide");
}

void SecondBannerView::pause() {
    paused_ = true;
    adverts().secondBannerCall(*this, "pause");
}

void SecondBannerView::resume() {
    paused_ = false;
    adverts().secondBannerCall(*this, "resume");
}

}  // namespace engine
