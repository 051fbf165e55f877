/*
 * Looks up, opens and checks the address settings. A caller gets the scene's component from Find,
 * takes an address from it and passes that to Open; a store page that does not exist travels along
 * this path as an empty string until Open logs it. ContentFaults tests the same settings for the
 * content validator and opens nothing.
 */
#include "services/ads/outbound_links.h"

#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(OutboundLinks)

const std::array<std::string_view, MY_GAME_COUNT>& MyGames() {
    // This game first; the others are the maker's earlier escape games.
    static constexpr std::array<std::string_view, MY_GAME_COUNT> games{
        "Crumbwick", "Teacup",     "Bakery",   "Parlour",   "Patisserie",  "Greenhouse",
        "Library",   "Lighthouse", "Toyshop",  "Aquarium",  "Observatory", "Clocktower",
        "Candyshop", "Orchard",    "Bookshop", "Snowlodge", "Ropeway",     "Bathhouse"};
    return games;
}

OutboundLinks* OutboundLinks::Find(const char* who) {
    // A missing object and an object without the component both end in null and the same log line,
    // so callers test only the pointer.
    engine::SceneObject* o = engine::world().findWithTag("OutboundLinks");
    OutboundLinks* links = o ? o->getComponent<OutboundLinks>() : nullptr;
    if (!links)
        engine::Log::error(std::string(who) + ": no OutboundLinks on an object tagged \"OutboundLinks\"");
    return links;
}

bool OutboundLinks::Open(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Log::error(std::string("no address set for ") + what);
        return false;
    }
    return engine::openUrl(url);
}

const std::string& OutboundLinks::MyGameStorePage(int index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    // The sign is tested before the cast, as -1 would become a huge size_t. With 18 pages, 17 is
    // the last valid index and 18 gives the empty string.
    if (index < 0 || size_t(index) >= m_MyGameStorePages.size()) return none;
    return m_MyGameStorePages[size_t(index)];
}

std::vector<std::string> OutboundLinks::ContentFaults() const {
    std::vector<std::string> faults;
    auto address = [&faults](const std::string& setting, const std::string& url) {
        if (url.empty())
            faults.push_back(setting + ": no address");
        else if (!engine::isOpenableUrl(url))
            faults.push_back(setting + ": \"" + url + "\" is not an http or https address with a host");
    };
    // A wrong count does not end the check: with 17 pages given, one fault names the count and
    // each of the 17 is still tested.
    if (m_MyGameStorePages.size() != size_t(MY_GAME_COUNT))
        faults.push_back("m_MyGameStorePages: " + std::to_string(MY_GAME_COUNT) + " store pages wanted, " +
                         std::to_string(m_MyGameStorePages.size()) + " given");
    for (size_t i = 0; i < m_MyGameStorePages.size(); ++i)
        address("m_MyGameStorePages[" + std::to_string(i) + "]", m_MyGameStorePages[i]);
    address("m_DeveloperPage", m_DeveloperPage);
    address("m_BannerPicture", m_BannerPicture);
    address("m_MessengerAccount", m_MessengerAccount);
    address("m_PrivacyPage", m_PrivacyPage);
    address("m_ReviewPage", m_ReviewPage);
    address("m_IosStoreLink", m_IosStoreLink);
    address("m_AndroidStoreLink", m_AndroidStoreLink);
    // The negated comparison also catches NaN, which a plain "<= 0" test would let through.
    if (!(m_BannerConnectTimeout > 0.f)) faults.push_back("m_BannerConnectTimeout: not above 0 seconds");
    if (!(m_BannerTotalTimeout > 0.f)) faults.push_back("m_BannerTotalTimeout: not above 0 seconds");
    if (m_BannerMaxBytes <= 0) faults.push_back("m_BannerMaxBytes: not above 0 bytes");
    return faults;
}

}  // namespace kissa
