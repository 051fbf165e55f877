#pragma once
// The share button: composes the share text in the game's current language and hands it to
// the clipboard, where the player pastes it into whatever app they share with (the window puts
// it on the system clipboard, headless it stays in the engine's clipboard; a log line says so).
//
// The share text, concatenated without other separators:
//   the game's title in the language (term "ShareTitle"; English for a value outside the table),
//   " iOS[" + iOS store link + "] Android[" + Android store link + "]",
//   " " + the maker's hashtag,
//   and for Japanese only " " + the genre hashtag.
// The store links are OutboundLinks settings.
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace kissa {

class OutboundLinks;

class ShareButton : public engine::Component {
    KISSA_COMPONENT(ShareButton, engine::Component)
public:
    static constexpr const char* MAKER_HASHTAG = "#TamselWorks";
    static constexpr const char* GENRE_HASHTAG_JA = "#脱出ゲーム";
    static constexpr const char* SHARE_IMAGE = "Share/shareImage";

    engine::ObjectRef m_ShareImageObj;                       // punched on tap
    engine::ComponentRef<engine::Image> m_ShareButtonImage;  // takes the icon below
    engine::SpriteRef m_AppleShareImage;
    engine::SpriteRef m_GoogleShareImage;
    engine::SpriteRef m_ShareImage;  // the share picture, read again at every activation
    bool m_OnButton = false;

    static void bind(engine::Binder<ShareButton>& b) {
        using C = ShareButton;
        b.setting("m_ShareImageObj", &C::m_ShareImageObj);
        b.setting("m_ShareButtonImage", &C::m_ShareButtonImage);
        b.setting("m_AppleShareImage", &C::m_AppleShareImage);
        b.setting("m_GoogleShareImage", &C::m_GoogleShareImage);
        b.message("OnShareButton", &C::OnShareButton);
    }

    void OnShareButton();

    // The share text for a language value, with the store links of `links` (none: empty links).
    static std::string GetShareMessage(int language, const OutboundLinks* links);
    // In the current language, with the scene's links.
    std::string GetShareMessage() const;

protected:
    void onEnable() override;

private:
    void Share();
};

}  // namespace kissa
