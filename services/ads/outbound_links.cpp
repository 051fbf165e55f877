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
    static const std::string none;
    if (index < 0 || size_t(index) >= m_MyGameStorePages.size()) return none;
    return m_MyGameStorePages[size_t(index)];
}

}  // namespace kissa
