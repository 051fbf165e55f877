#pragma once
// The two screens where the player decorates the kitchen cake: 830, the work table with the
// sponges and the two cream bowls, and 840, the decoration counter with the fruit bowls. A change
// is a one-second cut-scene: the cake in the item close-up, the change on it 0.5 s later with the
// topping sound and a sparkle, the close-up gone 0.5 s after that, and the cake's bar cell redrawn.
//
// The new decoration is saved before the close-up is made; the close-up first shows the cake as it
// was (bare for a cream), then the change. The cut-scene mode holds the player on the screen for
// the second it lasts, so two changes never overlap. A tap whose conditions do not hold does
// nothing.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace kissa {

// 830: a sponge taken as the cake item, and cream spread on the held cake with the pallet knife.
class Screen830 : public engine::Component {
    KISSA_COMPONENT(Screen830, engine::Component)
public:
    engine::ObjectHandle m_ItemCameraGrpObj;  // "ItemCameraGrp" below the object tagged "RoomController"

    static void bind(engine::Binder<Screen830>& b) {
        using C = Screen830;
        b.message("OnGetCakeButton", &C::OnGetCakeButton);
        b.message("OnNamaCreamButton", &C::OnNamaCreamButton);
        b.message("OnChocoCreamButton", &C::OnChocoCreamButton);
    }

    // Once the sponges are out and not all four guests are served, with no cake held: the cake.
    void OnGetCakeButton();
    // With the cake held and the pallet knife selected: that cream, which takes the fruit off.
    void OnNamaCreamButton();
    void OnChocoCreamButton();

    engine::Routine CoChangeNamaCream();
    engine::Routine CoChangeChocoCream();

protected:
    void awake() override;

private:
    void NuruCream(int creamType);
    engine::Routine CoChangeCream(const char* modelMessage);
};

// 840: fruit on the held cake (the fruit-slot rule), and the delivered fruit added to the bowls.
class Screen840 : public engine::Component {
    KISSA_COMPONENT(Screen840, engine::Component)
public:
    engine::ObjectHandle m_ItemCameraGrpObj;

    static void bind(engine::Binder<Screen840>& b) {
        using C = Screen840;
        b.message("OnIchigoButton", &C::OnIchigoButton);
        b.message("OnMuscatButton", &C::OnMuscatButton);
        b.message("OnKiwiButton", &C::OnKiwiButton);
        b.message("OnBlueberryButton", &C::OnBlueberryButton);
        b.message("OnMangoButton", &C::OnMangoButton);
        b.message("OnBananaButton", &C::OnBananaButton);
    }

    // With its fruit item selected a tap adds the fruit to the bowls (no cake needed); otherwise
    // it puts the fruit on the held cake, the strawberries only once they are in their bowl.
    void OnIchigoButton();
    void OnMuscatButton();
    void OnKiwiButton();
    void OnBlueberryButton();
    // Always in their bowls.
    void OnMangoButton();
    void OnBananaButton();

    // Puts the fruit (Const::CakeFruitsType) on the held cake; nothing without a cake.
    void ToppingFruits(int fruit);
    engine::Routine CoChangeFruits();

protected:
    void awake() override;

private:
    // The fruit bowl's tap: its item selected adds it, else the fruit goes on the cake.
    void FruitBowl(int itemNo, int addedEvent, const char* roomMessage, int fruit);
};

}  // namespace kissa
