// The validator's check of the outbound addresses, on the component as content writes it.
#include "services/ads/outbound_links_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kissa {
namespace {

// Checks the fault list that OutboundLinksComponentFaults() gives for one component's settings
// held as JSON. Links() builds settings that pass, with 18 store pages and both http and https
// addresses, and each case edits its own fresh copy and states the exact faults wanted. A new
// required setting has to be added to Links() too, or the cases would all report it as an extra
// fault.
engine::Json Links() {
    engine::Json pages = engine::Json::array();
    for (int i = 0; i < 18; ++i) pages.push_back("https://store.example/games/" + std::to_string(i));
    return {{"type", "OutboundLinks"},
            {"m_MyGameStorePages", pages},
            {"m_DeveloperPage", "https://store.example/dev"},
            {"m_BannerPicture", "https://www.example/escape/tamsel_banner.png"},
            {"m_MessengerAccount", "https://messenger.example/maker"},
            {"m_PrivacyPage", "https://www.example/privacy"},
            {"m_ReviewPage", "https://store.example/review"},
            {"m_IosStoreLink", "https://ios.example/app"},
            {"m_AndroidStoreLink", "http://android.example/app"}};
}

TEST(OutboundLinksChecksTest, EveryAddressIsAnOpenableOneAndTheListHasEveryGame) {
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> change;
        // Compared as a whole list, so an extra, missing or reordered fault fails the case.
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"sound", [](engine::Json&) {}, {}},
        {"an empty address", [](engine::Json& j) { j["m_PrivacyPage"] = ""; }, {"m_PrivacyPage: no address"}},
        {"a setting left out",
         [](engine::Json& j) { j.erase("m_ReviewPage"); },
         {"m_ReviewPage: no address"}},
        {"another scheme",
         [](engine::Json& j) { j["m_MessengerAccount"] = "intent://open"; },
         {"m_MessengerAccount: \"intent://open\" is not an http or https address with a host"}},
        {"no host",
         [](engine::Json& j) { j["m_MyGameStorePages"][3] = "https:///games"; },
         {"m_MyGameStorePages[3]: \"https:///games\" is not an http or https address with a host"}},
        {"a game short",
         [](engine::Json& j) { j["m_MyGameStorePages"].erase(17); },
         {"m_MyGameStorePages: 18 store pages wanted, 17 given"}},
        {"fences at zero",
         [](engine::Json& j) {
             // Links() leaves out both fences and still passes, so a missing fence is no fault;
             // only a given value of 0 or less is, as with the 0 and the -1 here.
             j["m_BannerTotalTimeout"] = 0;
             j["m_BannerMaxBytes"] = -1;
         },
         {"m_BannerTotalTimeout: not above 0 seconds", "m_BannerMaxBytes: not above 0 bytes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Json j = Links();
        c.change(j);
        EXPECT_EQ(OutboundLinksComponentFaults(j), c.faults);
    }
    // This component has none of the addresses and still gives no faults, so the check must apply
    // to the OutboundLinks type alone.
    EXPECT_TRUE(OutboundLinksComponentFaults({{"type", "Image"}}).empty());
}

}  // namespace
}  // namespace kissa
