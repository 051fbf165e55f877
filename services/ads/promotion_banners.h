#pragma once
// The promotion banners of the title and clear screens (where they sit and whether they show is
// decided by those screens):
//   - MyAdsBannerButton, the own-games banner: opens the store page of every game whose flag
//     the instance sets, in the list's order (MyGames()); no sound, busy flag or tween.
//   - TamselBannerButton, the maker's banner: when first active it hides its picture and
//     downloads the banner picture once (OutboundLinks: address, timeouts, size cap). A picture
//     replaces the template's and the image takes its pixel size; any failure (no answer, an
//     error status, a stalled or oversized download, a body that is no PNG, a picture larger
//     than a banner can be) leaves the template's picture, with a log line. The size bound keeps
//     a downloaded picture from covering the screen and taking the taps meant for the title.
//     Either way the picture then shows and a tap opens the maker's developer page; before that
//     a tap does nothing.
#include <array>

#include "engine/http/http_client.h"
#include "engine/render/runtime_pictures.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace kissa {

class MyAdsBannerButton : public engine::Component {
    KISSA_COMPONENT(MyAdsBannerButton, engine::Component)
public:
    // One flag per game of MyGames(), in its order.
    bool m_OnCrumbwick = false;
    bool m_OnTeacup = false;
    bool m_OnBakery = false;
    bool m_OnParlour = false;
    bool m_OnPatisserie = false;
    bool m_OnGreenhouse = false;
    bool m_OnLibrary = false;
    bool m_OnLighthouse = false;
    bool m_OnToyshop = false;
    bool m_OnAquarium = false;
    bool m_OnObservatory = false;
    bool m_OnClocktower = false;
    bool m_OnCandyshop = false;
    bool m_OnOrchard = false;
    bool m_OnBookshop = false;
    bool m_OnSnowlodge = false;
    bool m_OnRopeway = false;
    bool m_OnBathhouse = false;

    static void bind(engine::Binder<MyAdsBannerButton>& b) {
        using C = MyAdsBannerButton;
        b.setting("m_OnCrumbwick", &C::m_OnCrumbwick);
        b.setting("m_OnTeacup", &C::m_OnTeacup);
        b.setting("m_OnBakery", &C::m_OnBakery);
        b.setting("m_OnParlour", &C::m_OnParlour);
        b.setting("m_OnPatisserie", &C::m_OnPatisserie);
        b.setting("m_OnGreenhouse", &C::m_OnGreenhouse);
        b.setting("m_OnLibrary", &C::m_OnLibrary);
        b.setting("m_OnLighthouse", &C::m_OnLighthouse);
        b.setting("m_OnToyshop", &C::m_OnToyshop);
        b.setting("m_OnAquarium", &C::m_OnAquarium);
        b.setting("m_OnObservatory", &C::m_OnObservatory);
        b.setting("m_OnClocktower", &C::m_OnClocktower);
        b.setting("m_OnCandyshop", &C::m_OnCandyshop);
        b.setting("m_OnOrchard", &C::m_OnOrchard);
        b.setting("m_OnBookshop", &C::m_OnBookshop);
        b.setting("m_OnSnowlodge", &C::m_OnSnowlodge);
        b.setting("m_OnRopeway", &C::m_OnRopeway);
        b.setting("m_OnBathhouse", &C::m_OnBathhouse);
        b.message("OnMyAdsBannerButton", &C::OnMyAdsBannerButton);
    }

    void OnMyAdsBannerButton();

    // The flags in MyGames() order.
    std::array<bool, 18> Flags() const;
};

class TamselBannerButton : public engine::Component {
    KISSA_COMPONENT(TamselBannerButton, engine::Component)
public:
    // The largest picture shown, in pixels (canvas units of the banner's canvas).
    static constexpr int MAX_PICTURE_WIDTH = 1280;
    static constexpr int MAX_PICTURE_HEIGHT = 400;

    engine::Handle<engine::Image> rawImage;  // the image on this object; enabled once the download ended

    static void bind(engine::Binder<TamselBannerButton>& b) {
        b.message("OnTamselBannerButton", &TamselBannerButton::OnTamselBannerButton);
    }

    void OnTamselBannerButton();

    // The download ended (either way) and the banner shows its picture.
    bool Ready() const;

protected:
    void awake() override;

private:
    void DownloadBanner();
    void OnDownloaded(engine::PictureDownload download);
    void ShowTemplatePicture(const std::string& why);

    engine::RuntimePicture m_Picture;  // the downloaded picture, released with the banner
};

}  // namespace kissa
