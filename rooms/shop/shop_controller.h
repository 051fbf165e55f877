#pragma once
// The ground-floor shop, one component on the persistent object tagged "ShopController".
//
// The restore "SetInitRoom" makes the shop show the saved flags: drawers and doors, the box lid
// and its buttons, the card reader's lamp, the register's look, the jigsaw (or the picture left
// when it has burnt), the mouse and its rocking chair, the candle cups, the mouse's plate and
// cheese cake, the coins and tilt of the balance, the last drawer and the bookshelf. It moves no
// camera, plays no sound, writes nothing and leaves running sequences alone. The room builder
// sends it every time the room is built, so it replaces what it created before: at most one chair,
// one mouse, one cheese cake, one remains and one flame per candle cup at any time.
//
// The sequences (card reader, box lid, jigsaw key and burning, the picture's little door, candle
// cups and flames, tea steam, the decoration candle, the cheese cake, the mouse's sleep, the
// balance, the last drawer, the bookshelf) are started by the scene content's messages; the screen
// that starts one decides input lock and cut-scene mode. Most end by moving to a fixed screen.
// Only the balance records a flag (80, six coins).
//
// Every object is looked up once when the component is created, below its own object; a missing
// one is logged and the operations that need it skip it. Positions and rotations written here are
// world coordinates of the room (objects created without a parent), rotations Euler degrees.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_ref.h"

namespace kissa {

class ShopController : public engine::Component {
    KISSA_COMPONENT(ShopController, engine::Component)
public:
    static constexpr int CANDLE_CUP_COUNT = 5;
    static constexpr int TENBIN_COIN_SLOTS = 6;

    // The beam's and each pan's angle about z by the coins on the balance (0 to 6): six level it.
    static constexpr std::array<float, TENBIN_COIN_SLOTS + 1> m_TenbinArmKakudo{-21.f, -17.5f, -14.f, -10.5f,
                                                                                -7.f,  -3.5f,  0.f};
    static constexpr std::array<float, TENBIN_COIN_SLOTS + 1> m_TenbinSaraKakudo{21.f, 17.5f, 14.f, 10.5f,
                                                                                 7.f,  3.5f,  0.f};

    // --- found when created, below the shop's object ---------------------------------
    engine::ObjectHandle m_FlashRoomObj;             // NoBakeStaticObj/FlashRoom
    engine::ObjectHandle m_HondanaHakoFutaObj;       // the box lid; open = local (-40, 0, 0)
    engine::ObjectHandle m_HondanaHakoButtonGRPObj;  // the lid's buttons as decoration
    engine::ObjectHandle m_HondanaHakoButtonObj;     // the lid's working buttons (8 children)
    engine::Handle<engine::Renderer> m_CardReaderLampRenderer;
    engine::ObjectHandle m_RegiButtonGRPObj;                 // the register's keys, locked look
    engine::ObjectHandle m_RegiButtonGRPUnlockObj;           // ... unlocked look
    engine::ObjectHandle m_RegiButtonObj;                    // the working keys
    engine::ObjectHandle m_JigsawPuzzleObj;                  // the board on the wall
    std::array<engine::ObjectHandle, 4> m_SetItemJigsawObj;  // the placed pieces 1 to 4
    engine::ObjectHandle m_JigsawPictureObj;                 // the picture left when it has burnt
    engine::ObjectHandle m_JigsawPictureDoorObj;             // its little door; open = world (0, 120, 0)
    engine::ObjectHandle m_JigsawPuzzleMoeruObj;             // the burning board, material float "_Progress"
    engine::ObjectHandle m_CandleCupUgokanaiObj;             // the cups in their first places
    engine::ObjectHandle m_CandleCupUgoitaatoObj;            // the cups in their moved places
    engine::ObjectHandle m_CandleFireObj;                    // the moved cups' flames as decoration
    engine::ObjectHandle m_NezumiSaraObj;                    // the mouse's plate in the cafe corner
    std::array<engine::ObjectHandle, TENBIN_COIN_SLOTS> m_TenbinCoinObj;  // on the right pan
    engine::ObjectHandle m_TenbinArmObj;                                  // the beam
    engine::ObjectHandle m_TenbinSaraRObj;                                // the right pan (child of the beam)
    engine::ObjectHandle m_TenbinSaraLObj;                                // the left pan
    engine::ObjectHandle m_SaigoShikakeHikidashiObj;                      // the last drawer
    glm::vec3 m_SaigoShikakeHikidashiPosBK{0.f};  // its local position when created: closed
    engine::ObjectHandle m_HondanaHirakuObj;      // the bookshelf; open = world (0, 170, 0)

    // --- templates (settings) ----------------------------------------------------------
    engine::TemplateRef m_AnimeMemberCardTemplate;
    engine::TemplateRef m_AnimeItemJigsawKeyTemplate;
    engine::TemplateRef m_NezumiIsuTemplate;
    engine::TemplateRef m_CharaNezumiTemplate;
    engine::TemplateRef m_EffCandleCupFlameTemplate;
    engine::TemplateRef m_CandleCupTemplate;
    engine::TemplateRef m_SetItemCakeCheeseTemplate;
    engine::TemplateRef m_CakeCheeseZangaiTemplate;

    // --- what it created and keeps -----------------------------------------------------
    engine::ObjectHandle m_NezumiIsuObj;
    engine::ObjectHandle m_CharaNezumiObj;
    std::array<engine::ObjectHandle, CANDLE_CUP_COUNT> m_EffCandleCupFlameObj;
    engine::ObjectHandle m_SetItemCakeCheeseObj;
    engine::ObjectHandle m_CakeCheeseZangaiObj;
    engine::ObjectHandle m_EffTeaSteamTransform1;  // taken from the pool "Effect"
    engine::ObjectHandle m_EffTeaSteamTransform2;
    engine::ObjectHandle m_EffKazariCandleCupFlameTransform;

    // --- state ---------------------------------------------------------------------------
    bool m_OnOpenJigsawDoor = false;
    engine::Sequence m_JigsawDoorSequence;
    bool m_OnSleepNezumi = false;

    static void bind(engine::Binder<ShopController>& b) {
        using C = ShopController;
        b.setting("m_AnimeMemberCardTemplate", &C::m_AnimeMemberCardTemplate);
        b.setting("m_AnimeItemJigsawKeyTemplate", &C::m_AnimeItemJigsawKeyTemplate);
        b.setting("m_NezumiIsuTemplate", &C::m_NezumiIsuTemplate);
        b.setting("m_CharaNezumiTemplate", &C::m_CharaNezumiTemplate);
        b.setting("m_EffCandleCupFlameTemplate", &C::m_EffCandleCupFlameTemplate);
        b.setting("m_CandleCupTemplate", &C::m_CandleCupTemplate);
        b.setting("m_SetItemCakeCheeseTemplate", &C::m_SetItemCakeCheeseTemplate);
        b.setting("m_CakeCheeseZangaiTemplate", &C::m_CakeCheeseZangaiTemplate);
        // The restore and the displays it shares with the sequences.
        b.message("SetInitRoom", &C::SetInitRoom);
        b.message("ResetColorHondanaHakoButton", &C::ResetColorHondanaHakoButton);
        b.message("DispHondanaHakoButtonGRP", &C::DispHondanaHakoButtonGRP);
        b.message("UnDispHondanaHakoButtonGRP", &C::UnDispHondanaHakoButtonGRP);
        b.message("SetColorGreenCardLeaderLamp", &C::SetColorGreenCardLeaderLamp);
        b.message("DispRegiButtonGRP", &C::DispRegiButtonGRP);
        b.message("UnDispRegiButtonGRP", &C::UnDispRegiButtonGRP);
        b.message("DispJigsawPictureObj", &C::DispJigsawPictureObj);
        b.message("DispNezumiIsu", &C::DispNezumiIsu);
        b.message("DeleteNezumiAndIsu", &C::DeleteNezumiAndIsu);
        b.message("DispJigsawNezumi", &C::DispJigsawNezumi);
        b.message("DispCafe1FNezumi", &C::DispCafe1FNezumi);
        b.message("DeleteAllEffCandleCupFlame", &C::DeleteAllEffCandleCupFlame);
        b.message("DispSetItemCakeCheese", &C::DispSetItemCakeCheese);
        b.message("DispCakeCheeseZangai", &C::DispCakeCheeseZangai);
        b.message("DispTenbinCoin", &C::DispTenbinCoin);
        // The sequences.
        b.message("UseMemberCardToCardReader", &C::UseMemberCardToCardReader);
        b.message("OpenHondanaHakoFuta", &C::OpenHondanaHakoFuta);
        b.message("SetItemJigsawPuzzle1", &C::SetItemJigsawPuzzle1);
        b.message("SetItemJigsawPuzzle2", &C::SetItemJigsawPuzzle2);
        b.message("SetItemJigsawPuzzle3", &C::SetItemJigsawPuzzle3);
        b.message("SetItemJigsawPuzzle4", &C::SetItemJigsawPuzzle4);
        b.message("UseItemJigsawKey", &C::UseItemJigsawKey);
        b.message("MoeruJigsawPuzzle", &C::MoeruJigsawPuzzle);
        b.message("OpenJigsawDoor", &C::OpenJigsawDoor);
        b.message("CloseJigsawDoor", &C::CloseJigsawDoor);
        b.message("DispEffCandleCupFlame1", &C::DispEffCandleCupFlame1);
        b.message("DispEffCandleCupFlame2", &C::DispEffCandleCupFlame2);
        b.message("DispEffCandleCupFlame3", &C::DispEffCandleCupFlame3);
        b.message("DispEffCandleCupFlame4", &C::DispEffCandleCupFlame4);
        b.message("DispEffCandleCupFlame5", &C::DispEffCandleCupFlame5);
        b.message("MoveCandleCup", &C::MoveCandleCup);
        b.message("ChangeEffCandleCupFlameToImages", &C::ChangeEffCandleCupFlameToImages);
        b.message("DispEffTeaSteam", &C::DispEffTeaSteam);
        b.message("UnDispEffTeaSteam", &C::UnDispEffTeaSteam);
        b.message("DispEffCandleFlameCakeTower", &C::DispEffCandleFlameCakeTower);
        b.message("DispEffCandleFlameRezi", &C::DispEffCandleFlameRezi);
        b.message("DeleteEffKazariCandleFlame", &C::DeleteEffKazariCandleFlame);
        b.message("WatasuCheeseCake", &C::WatasuCheeseCake);
        b.message("NeruNezumi", &C::NeruNezumi);
        b.message("NoseruTenbinCoin", &C::NoseruTenbinCoin);
        b.message("OpenSaigoShikakeHikidashi", &C::OpenSaigoShikakeHikidashi);
        b.message("OpenHondana", &C::OpenHondana);
    }

    // --- the restore and its displays --------------------------------------------------
    void SetInitRoom();
    // The eight lid buttons take the first colour of the room's palette (an empty palette
    // leaves them as they are, logged).
    void ResetColorHondanaHakoButton();
    // Decoration buttons shown, working buttons hidden; UnDisp... the other way round.
    void DispHondanaHakoButtonGRP();
    void UnDispHondanaHakoButtonGRP();
    void SetColorGreenCardLeaderLamp();
    // Unlocked look exactly when flag 8 is set, locked look otherwise, working keys hidden.
    void DispRegiButtonGRP();
    // Both looks hidden, working keys shown.
    void UnDispRegiButtonGRP();
    // The picture and its closed door instead of the board.
    void DispJigsawPictureObj();
    void DispNezumiIsu();
    void DeleteNezumiAndIsu();
    // The mouse rocking on its chair on the sideboard.
    void DispJigsawNezumi();
    // The mouse in the cafe corner (awake, waiting with its coin, or asleep); the chair stays
    // empty on the sideboard.
    void DispCafe1FNezumi();
    void DeleteAllEffCandleCupFlame();
    void DispSetItemCakeCheese();
    void DispCakeCheeseZangai();
    // Shows the first tenbinCoinCount coins (at most six); hides none.
    void DispTenbinCoin();

    // --- the sequences -------------------------------------------------------------------
    void UseMemberCardToCardReader();
    void OpenHondanaHakoFuta();
    void SetItemJigsawPuzzle1() { SetItemJigsawPuzzle(1); }
    void SetItemJigsawPuzzle2() { SetItemJigsawPuzzle(2); }
    void SetItemJigsawPuzzle3() { SetItemJigsawPuzzle(3); }
    void SetItemJigsawPuzzle4() { SetItemJigsawPuzzle(4); }
    void UseItemJigsawKey();
    void MoeruJigsawPuzzle();
    void OpenJigsawDoor();
    void CloseJigsawDoor();
    void DispEffCandleCupFlame1() { DispEffCandleCupFlame(1); }
    void DispEffCandleCupFlame2() { DispEffCandleCupFlame(2); }
    void DispEffCandleCupFlame3() { DispEffCandleCupFlame(3); }
    void DispEffCandleCupFlame4() { DispEffCandleCupFlame(4); }
    void DispEffCandleCupFlame5() { DispEffCandleCupFlame(5); }
    void MoveCandleCup();
    void ChangeEffCandleCupFlameToImages();
    void DispEffTeaSteam();
    void UnDispEffTeaSteam();
    void DispEffCandleFlameCakeTower();
    void DispEffCandleFlameRezi();
    void DeleteEffKazariCandleFlame();
    void WatasuCheeseCake();
    void NeruNezumi();
    void NoseruTenbinCoin();
    void OpenSaigoShikakeHikidashi();
    void OpenHondana();

    // Waits, then "OnScreenButton" with the screen to PanelWall.
    engine::Routine CoMoveScreen(int _screenNo, float _waitTime);
    engine::Routine CoUseMemberCardToCardReader(engine::ObjectHandle _membaerCardObj);

    // Where the sequences put things (world coordinates), for the tests and the content.
    struct CandleCupPlace {
        glm::vec3 flame;
        glm::vec3 cup;
        float movedHeight;
    };
    static const std::array<CandleCupPlace, CANDLE_CUP_COUNT>& CandleCupPlaces();

    // Every object the shop looks up below its own object when it is created, in lookup order,
    // and where it keeps it (given an empty handle for a missing object). The content check reads
    // the same table.
    struct Lookup {
        std::string path;
        std::function<void(ShopController&, engine::ObjectHandle)> keep;
    };
    static const std::vector<Lookup>& Lookups();

protected:
    void awake() override;

private:
    void SetItemJigsawPuzzle(int piece);
    void DispEffCandleCupFlame(int cup);
    void SetCardReaderLampColor(const glm::vec4& color, const glm::vec3& emission);
    void DispEffKazariCandleFlame(const glm::vec3& position);
    // Creates a copy of the template as a room object at a world pose (null and logged if it cannot).
    engine::SceneObject* Create(const engine::TemplateRef& tmpl, const char* what, const glm::vec3& position,
                                const glm::vec3& euler);
    engine::SceneObject* CreateNezumi(const glm::vec3& position, const glm::vec3& euler);
};

}  // namespace kissa
