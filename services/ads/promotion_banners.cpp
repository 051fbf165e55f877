/*
 * Handles taps on the two banners and the picture download behind the maker's one. awake() hides
 * the image and DownloadBanner starts the request; OnDownloaded with a good picture and
 * ShowTemplatePicture both enable the image again. That enabled state is the only record that the
 * download is over, and Ready() reads it to decide whether a tap counts. The own-games banner
 * keeps no state between taps and walks its flags each time.
 */
#include "services/ads/promotion_banners.h"

#include <chrono>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "services/ads/outbound_links.h"

namespace kissa {

KISSA_REGISTER(MyAdsBannerButton)
KISSA_REGISTER(TamselBannerButton)

// ---------------------------------------------------------------- own-games banner

std::array<bool, 18> MyAdsBannerButton::Flags() const {
    // Position alone ties a flag to its game: m_OnBakery at index 2 pairs with entry 2 of
    // MyGames() and of the store pages. A new game must take the same place in all three.
    return {m_OnCrumbwick, m_OnTeacup,     m_OnBakery,   m_OnParlour,   m_OnPatisserie,  m_OnGreenhouse,
            m_OnLibrary,   m_OnLighthouse, m_OnToyshop,  m_OnAquarium,  m_OnObservatory, m_OnClocktower,
            m_OnCandyshop, m_OnOrchard,    m_OnBookshop, m_OnSnowlodge, m_OnRopeway,     m_OnBathhouse};
}

void MyAdsBannerButton::OnMyAdsBannerButton() {
    const std::array<bool, 18> flags = Flags();
    const OutboundLinks* links = nullptr;
    for (int i = 0; i < MY_GAME_COUNT; ++i) {
        if (!flags[size_t(i)]) continue;
        // Looked up at the first set flag, so a banner with no flags logs nothing and a missing
        // component ends the loop after one error.
        if (!links && !(links = OutboundLinks::Find("MyAdsBannerButton"))) return;
        OutboundLinks::Open(links->MyGameStorePage(i),
                            ("the store page of " + std::string(MyGames()[size_t(i)])).c_str());
    }
}

// ---------------------------------------------------------------- maker's banner

void TamselBannerButton::awake() {
    engine::Image* image = gameObject()->getComponent<engine::Image>();
    if (!image) {
        engine::Log::error("TamselBannerButton: no image on " + gameObject()->path());
        return;
    }
    // Must be set before DownloadBanner(), which can call ShowTemplatePicture() directly and needs
    // the handle to show the image again.
    rawImage = engine::Handle<engine::Image>(image);
    image->setEnabled(false);
    DownloadBanner();
}

void TamselBannerButton::DownloadBanner() {
    const OutboundLinks* links = OutboundLinks::Find("TamselBannerButton");
    if (!links || links->m_BannerPicture.empty()) {
        ShowTemplatePicture("no banner address is set");
        return;
    }
    engine::HttpRequest request;
    request.url = links->m_BannerPicture;
    auto ms = [](float seconds) {
        // 5 seconds become 5000 ms; zero, a negative value or NaN becomes 1 ms.
        return std::chrono::milliseconds(seconds > 0.f ? long(seconds * 1000.f) : 1);
    };
    request.connectTimeout = ms(links->m_BannerConnectTimeout);
    request.totalTimeout = ms(links->m_BannerTotalTimeout);
    // Cast directly, a negative cap would become a huge size_t.
    request.maxBodyBytes = size_t(links->m_BannerMaxBytes > 0 ? links->m_BannerMaxBytes : 0);
    engine::Handle<TamselBannerButton> self(this);
    engine::downloadPicture(
        std::move(request),
        [self](engine::PictureDownload d) {
            if (TamselBannerButton* b = self.get()) b->OnDownloaded(std::move(d));
        },
        this);
}

void TamselBannerButton::OnDownloaded(engine::PictureDownload download) {
    if (!download.ok()) {
        ShowTemplatePicture(download.error.empty() ? engine::outcomeName(download.response.outcome)
                                                   : download.error);
        return;
    }
    // Read before the picture is moved out below, as the layout needs the size afterwards.
    const glm::ivec2 size{download.picture->width, download.picture->height};
    // The limits are inclusive: 1280 x 400 passes, 1281 x 10 is refused for its width.
    if (size.x > MAX_PICTURE_WIDTH || size.y > MAX_PICTURE_HEIGHT) {
        ShowTemplatePicture("the picture is " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                            " pixels, over " + std::to_string(MAX_PICTURE_WIDTH) + " x " +
                            std::to_string(MAX_PICTURE_HEIGHT));
        return;
    }
    if (!m_Picture.set(std::move(*download.picture), "banner")) {
        ShowTemplatePicture("the downloaded picture is malformed");
        return;
    }
    engine::Image* image = rawImage.get();
    if (!image) return;
    image->setSprite(m_Picture.sprite());
    transform().setSizeDelta(glm::vec2(size));
    image->setEnabled(true);
}

void TamselBannerButton::ShowTemplatePicture(const std::string& why) {
    engine::Log::warning("TamselBannerButton: no banner picture (" + why + "); the template's picture stays");
    // Without this the banner would stay hidden and Ready() false, so taps would do nothing after
    // a failed download.
    if (engine::Image* image = rawImage.get()) image->setEnabled(true);
}

bool TamselBannerButton::Ready() const {
    const engine::Image* image = rawImage.get();
    return image && image->enabled();
}

void TamselBannerButton::OnTamselBannerButton() {
    if (!Ready()) return;
    if (const OutboundLinks* links = OutboundLinks::Find("TamselBannerButton"))
        OutboundLinks::Open(links->m_DeveloperPage, "the maker's developer page");
}

}  // namespace kissa
