#pragma once
// The close-up screens of the four guests of the upstairs cafe: 910 monkey, 920 rabbit, 960 koala,
// 970 cat. A thinking cloud floats over the guest; the first tap turns it into a bubble with the
// cake the guest wants (saved as "wish shown"), a tap on the bubble shows the cake large. With the
// cake item selected a tap on the guest compares its decoration with the guest's wish: a wrong cake
// is refused (the bubble comes back after 1.5 s, taps in between are dropped), the right one is
// served and the room script takes over (Cafe2FController: the cake on the table, the smile).
//
// A guest already served is not served again, even before its coin is taken: a second serve would
// use up a second cake and leave the first on the table under it. Once the coin is taken the screen
// ignores taps.
//
// The four differ only in their constants (GuestOrder); every visit starts with the cloud.
#include "core/state/const.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "rooms/screens/cake_decoration.h"

namespace kissa {

struct GuestOrder {
    const char* tag;  // the guest's lookup tag
    int wishShownEvent;
    int servedEvent;
    int coinTakenEvent;
    int screenAfterServing;
    cake::Decoration wish;  // the one decoration the guest accepts
};

class GuestOrderScreen : public engine::Component {
    KISSA_COMPONENT(GuestOrderScreen, engine::Component)
public:
    engine::ObjectRef m_FukidashiKumoObj;  // the thinking cloud over the guest
    engine::ObjectRef m_FukidashiCakeObj;  // the wish bubble
    engine::ObjectRef m_ZoomCakeObj;       // the wished cake large, a picture over the screen
    bool m_OnButton = false;               // busy: a tap, a refusal or the picture growing

    static void bind(engine::Binder<GuestOrderScreen>& b) {
        using C = GuestOrderScreen;
        b.setting("m_FukidashiKumoObj", &C::m_FukidashiKumoObj);
        b.setting("m_FukidashiCakeObj", &C::m_FukidashiCakeObj);
        b.setting("m_ZoomCakeObj", &C::m_ZoomCakeObj);
        b.message("OnCakeButton", &C::OnCakeButton);
        b.message("OnZoomButton", &C::OnZoomButton);
    }

    // A tap on the guest.
    void OnCakeButton();
    // A tap on the wish bubble: the large picture grows in 0.2 s.
    void OnZoomButton();
    // The held cake's decoration is the guest's wish, all three parts.
    bool CheckCake() const;
    // After a refusal: the bubble back and taps taken again, 1.5 s later.
    engine::Routine CoDelayEnableButton();

    const GuestOrder& order() const { return *order_; }

    static constexpr float kRefusalSeconds = 1.5f;

protected:
    explicit GuestOrderScreen(const GuestOrder& order) : order_(&order) {}
    void awake() override;

private:
    void Serve();
    const GuestOrder* order_;
};

#define KISSA_GUEST_ORDER_SCREEN(Name, Order)      \
    class Name : public GuestOrderScreen {         \
        KISSA_COMPONENT(Name, GuestOrderScreen)    \
    public:                                        \
        Name() : GuestOrderScreen(Order) {}        \
        static void bind(engine::Binder<Name>&) {} \
    };

// The wishes match the wish pictures of the screens and can be made with strawberries, mango
// and banana on the kitchen's fresh or chocolate cream.
inline constexpr GuestOrder kSaruOrder{
    "CharaSaru",
    116,
    67,
    68,
    911,
    {Const::CakeCreamType::CHOCO_CREAM, Const::CakeFruitsType::BANANA, Const::CakeFruitsType::ICHIGO}};
inline constexpr GuestOrder kUsagiOrder{
    "CharaUsagi",
    114,
    63,
    64,
    921,
    {Const::CakeCreamType::CHOCO_CREAM, Const::CakeFruitsType::ICHIGO, Const::CakeFruitsType::NASHI}};
inline constexpr GuestOrder kKoaraOrder{
    "CharaKoara",
    115,
    65,
    66,
    961,
    {Const::CakeCreamType::NAMA_CREAM, Const::CakeFruitsType::MANGO, Const::CakeFruitsType::BANANA}};
inline constexpr GuestOrder kNekoOrder{
    "CharaNeko",
    113,
    61,
    62,
    971,
    {Const::CakeCreamType::NAMA_CREAM, Const::CakeFruitsType::ICHIGO, Const::CakeFruitsType::NASHI}};

KISSA_GUEST_ORDER_SCREEN(Screen910, kSaruOrder)
KISSA_GUEST_ORDER_SCREEN(Screen920, kUsagiOrder)
KISSA_GUEST_ORDER_SCREEN(Screen960, kKoaraOrder)
KISSA_GUEST_ORDER_SCREEN(Screen970, kNekoOrder)

#undef KISSA_GUEST_ORDER_SCREEN

}  // namespace kissa
