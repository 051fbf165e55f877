#pragma once
// The fruit-order tablet of the upstairs kitchen and the two screens of its deliveries.
//
// ZoomTabletBoard: the tablet's zoom board (dark screen, menu of four fruits, one buy screen per
// fruit). A buy saves the fruit's ordered flag at the tap, then, after the button's punch, hides
// the close button, enters the cut-scene mode and a second later moves to the fruit's delivery
// screen, where a bird brings the basket. Each fruit can be ordered once: its flag stays set and
// the menu shows it sold out. The busy flag guards the buy and the close, which both end the
// board, and is never cleared.
//
// A basket *waits* while its fruit is ordered and not taken. Screen800 (the delivery counter)
// leads to the basket screen 851 while any basket waits, else to the tablet (810). Screen851's
// pick-up area hands over one waiting basket a tap, in the order strawberry, blueberry, muscat,
// kiwi.
#include <array>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace kissa {

// One fruit the tablet sells.
struct TabletFruit {
    int orderedEvent;
    int takenEvent;
    int itemNo;  // Const::Item given on the basket screen
    const char* deleteBasketMessage;
    int deliveryScreen;
};

// Strawberry, muscat, kiwi, blueberry: the order of the menu and of the board's fields.
enum TabletFruitIndex { ICHIGO_ORDER, MUSCAT_ORDER, KIWI_ORDER, BLUEBERRY_ORDER, TABLET_FRUIT_COUNT };
const std::array<TabletFruit, TABLET_FRUIT_COUNT>& TabletFruits();
// The waiting basket that comes first (strawberry, blueberry, muscat, kiwi), or null.
const TabletFruit* FirstWaitingBasket();

class ZoomTabletBoard : public engine::Component {
    KISSA_COMPONENT(ZoomTabletBoard, engine::Component)
public:
    engine::ObjectRef m_OffScreenObj;   // the dark screen with the start button
    engine::ObjectRef m_MenuScreenObj;  // the four fruits
    engine::ObjectRef m_BuyIchigoScreenObj;
    engine::ObjectRef m_BuyMuscatScreenObj;
    engine::ObjectRef m_BuyKiwiScreenObj;
    engine::ObjectRef m_BuyBlueberryScreenObj;
    engine::ObjectRef m_IchigoSoldOutImageObj;  // on the menu
    engine::ObjectRef m_MuscatSoldOutImageObj;
    engine::ObjectRef m_KiwiSoldOutImageObj;
    engine::ObjectRef m_BlueberrySoldOutImageObj;
    engine::ObjectHandle m_CloseImageObj;               // found "CloseButton/Image"
    engine::ObjectHandle m_CloseButtonObj;              // found "CloseButton"
    engine::ObjectHandle m_IchigoBuyButtonImageObj;     // found "BuyIchigoScreenObj/BuyButton/BuyButtonImage"
    engine::ObjectHandle m_MuscatBuyButtonImageObj;     // found, likewise
    engine::ObjectHandle m_KiwiBuyButtonImageObj;       // found
    engine::ObjectHandle m_BlueberryBuyButtonImageObj;  // found
    engine::ObjectHandle m_TabletObj;  // found "NoBakeStaticObj/cafe2f_tablet" below "Cafe2FController"
    bool m_OnButton = false;           // busy: a buy or the close is under way

    static void bind(engine::Binder<ZoomTabletBoard>& b) {
        using C = ZoomTabletBoard;
        b.setting("m_OffScreenObj", &C::m_OffScreenObj);
        b.setting("m_MenuScreenObj", &C::m_MenuScreenObj);
        b.setting("m_BuyIchigoScreenObj", &C::m_BuyIchigoScreenObj);
        b.setting("m_BuyMuscatScreenObj", &C::m_BuyMuscatScreenObj);
        b.setting("m_BuyKiwiScreenObj", &C::m_BuyKiwiScreenObj);
        b.setting("m_BuyBlueberryScreenObj", &C::m_BuyBlueberryScreenObj);
        b.setting("m_IchigoSoldOutImageObj", &C::m_IchigoSoldOutImageObj);
        b.setting("m_MuscatSoldOutImageObj", &C::m_MuscatSoldOutImageObj);
        b.setting("m_KiwiSoldOutImageObj", &C::m_KiwiSoldOutImageObj);
        b.setting("m_BlueberrySoldOutImageObj", &C::m_BlueberrySoldOutImageObj);
        b.message("OnTabletButton", &C::OnTabletButton);
        b.message("OnMenuIchigoButton", &C::OnMenuIchigoButton);
        b.message("OnMenuMuscatButton", &C::OnMenuMuscatButton);
        b.message("OnMenuKiwiButton", &C::OnMenuKiwiButton);
        b.message("OnMenuBlueberryButton", &C::OnMenuBlueberryButton);
        b.message("OnBackButton", &C::OnBackButton);
        b.message("OnBuyIchigoButton", &C::OnBuyIchigoButton);
        b.message("OnBuyMuscatButton", &C::OnBuyMuscatButton);
        b.message("OnBuyKiwiButton", &C::OnBuyKiwiButton);
        b.message("OnBuyBlueberryButton", &C::OnBuyBlueberryButton);
        b.message("OnCloseButton", &C::OnCloseButton);
    }

    // The start button: the menu, with the sold-out marks.
    void OnTabletButton();
    // A fruit not yet ordered: its buy screen. A sold-out fruit does nothing, not even a sound.
    void OnMenuIchigoButton() { OnMenu(ICHIGO_ORDER); }
    void OnMenuMuscatButton() { OnMenu(MUSCAT_ORDER); }
    void OnMenuKiwiButton() { OnMenu(KIWI_ORDER); }
    void OnMenuBlueberryButton() { OnMenu(BLUEBERRY_ORDER); }
    void OnBackButton();
    void OnBuyIchigoButton() { OnBuy(ICHIGO_ORDER); }
    void OnBuyMuscatButton() { OnBuy(MUSCAT_ORDER); }
    void OnBuyKiwiButton() { OnBuy(KIWI_ORDER); }
    void OnBuyBlueberryButton() { OnBuy(BLUEBERRY_ORDER); }
    void OnCloseButton();

    void DispSoldOutImage();
    engine::Routine CoMoveScreen(int screenNo);

protected:
    void awake() override;
    void start() override;

private:
    void OnMenu(int fruit);
    void OnBuy(int fruit);
    void ShowBuyScreens(int shown);  // -1: none
    engine::ObjectRef& BuyScreen(int fruit);
    engine::ObjectRef& SoldOutImage(int fruit);
    engine::ObjectHandle& BuyButtonImage(int fruit);
};

// Screen 800, the delivery counter.
class Screen800 : public engine::Component {
    KISSA_COMPONENT(Screen800, engine::Component)
public:
    static void bind(engine::Binder<Screen800>& b) {
        b.message("OnScreenButton", &Screen800::OnScreenButton);
    }

    // 851 while a basket waits, else 810.
    void OnScreenButton();
};

// Screen 851, the delivered baskets.
class Screen851 : public engine::Component {
    KISSA_COMPONENT(Screen851, engine::Component)
public:
    static void bind(engine::Binder<Screen851>& b) {
        b.message("OnGetItemButton", &Screen851::OnGetItemButton);
    }

    // The first waiting basket: its taken flag, its fruit into the bar, its basket gone.
    void OnGetItemButton();
};

}  // namespace kissa
