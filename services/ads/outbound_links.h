#pragma once
// Every address the player services open or download, in one place: the settings of the one
// OutboundLinks component of the main scene (tag "OutboundLinks"). The buttons and banners read
// it when they act, so changing a setting here changes every button that uses the address.
//
//   m_MyGameStorePages   the store page of each game of the own-games list, in MyGames() order
//   m_DeveloperPage      the maker's developer page on the store (maker's banner and button)
//   m_BannerPicture      the maker's banner picture on the maker's web host
//   m_MessengerAccount   the maker's messenger account page
//   m_PrivacyPage        the privacy page (menu board, privacy button)
//   m_ReviewPage         the review page (clear screen)
//   m_IosStoreLink, m_AndroidStoreLink   this game's store links (share text)
//
// The banner download's fences sit beside its address: connect and total timeouts in seconds
// and the largest body in bytes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

// The maker's games, in the order of m_MyGameStorePages and of the own-games banner's flags.
inline constexpr int MY_GAME_COUNT = 18;
const std::array<std::string_view, MY_GAME_COUNT>& MyGames();

class OutboundLinks : public engine::Component {
    KISSA_COMPONENT(OutboundLinks, engine::Component)
public:
    std::vector<std::string> m_MyGameStorePages;
    std::string m_DeveloperPage;
    std::string m_BannerPicture;
    std::string m_MessengerAccount;
    std::string m_PrivacyPage;
    std::string m_ReviewPage;
    std::string m_IosStoreLink;
    std::string m_AndroidStoreLink;
    float m_BannerConnectTimeout = 5.f;
    float m_BannerTotalTimeout = 10.f;
    int m_BannerMaxBytes = 1 << 20;

    static void bind(engine::Binder<OutboundLinks>& b) {
        using C = OutboundLinks;
        b.setting("m_MyGameStorePages", &C::m_MyGameStorePages);
        b.setting("m_DeveloperPage", &C::m_DeveloperPage);
        b.setting("m_BannerPicture", &C::m_BannerPicture);
        b.setting("m_MessengerAccount", &C::m_MessengerAccount);
        b.setting("m_PrivacyPage", &C::m_PrivacyPage);
        b.setting("m_ReviewPage", &C::m_ReviewPage);
        b.setting("m_IosStoreLink", &C::m_IosStoreLink);
        b.setting("m_AndroidStoreLink", &C::m_AndroidStoreLink);
        b.setting("m_BannerConnectTimeout", &C::m_BannerConnectTimeout);
        b.setting("m_BannerTotalTimeout", &C::m_BannerTotalTimeout);
        b.setting("m_BannerMaxBytes", &C::m_BannerMaxBytes);
    }

    // The scene's links, or null (logged, naming `who`) when the scene has none.
    static OutboundLinks* Find(const char* who);

    // Opens one of the addresses above through the URL opener; an empty or refused address is
    // logged with what it is for (`what`) and opens nothing.
    static bool Open(const std::string& url, const char* what);

    // The store page of own game `index` (0-based), "" when the list has no such entry.
    const std::string& MyGameStorePage(int index) const;

    // What the content validator reports: an address that is empty or not http(s) with a host, a
    // store-page list of another length than MyGames(), download fences that are not positive.
    std::vector<std::string> ContentFaults() const;
};

}  // namespace kissa
