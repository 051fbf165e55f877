#pragma once
// Widgets with a sequence entry and a row of lamps (button sequences, direction
// sequences, the crank). The entry is as long as the answer, starts empty at every
// visit, fills from the front (0 marks an empty slot) and starts over with the press
// that comes to a full entry. Lamp i ("GuideObj/checkImage" + i, from 1) is lit
// (m_GuideColorOn, scale 1) while slot i is filled, else unlit (m_GuideColorOff, 0.6).
//
// ShikakePushEntryLock adds the room's 3D push buttons: a tap is dropped while a push
// runs (m_OnButton), and the press is recorded when the button is back at rest.
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "puzzles/frame/shikake_frame.h"
#include "puzzles/frame/shikake_motion.h"

namespace kissa {

class ShikakeEntryLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeEntryLock, ShikakeCheckFrame)
public:
    // The template gives the lamp colours; the code has none.
    engine::Color32 m_GuideColorOn{0, 0, 0, 0};
    engine::Color32 m_GuideColorOff{0, 0, 0, 0};

    static void bind(engine::Binder<ShikakeEntryLock>& b) {
        b.setting("m_GuideColorOn", &ShikakeEntryLock::m_GuideColorOn);
        b.setting("m_GuideColorOff", &ShikakeEntryLock::m_GuideColorOff);
    }

    // Records one press (a button number or a direction code).
    void SetAngo(int value);
    // Empties the entry and unlights every lamp.
    void ClearAngo();
    const std::vector<int>& InputAngo() const { return m_InputAngoTBL; }

    static constexpr float kLampOnScale = LampRow::kOnScale;
    static constexpr float kLampOffScale = LampRow::kOffScale;

protected:
    ShikakeEntryLock() = default;

    // The answer and its setting's name ("m_Kaito", "m_Ango").
    virtual const std::vector<int>& Answer() const = 0;
    virtual const char* AnswerName() const = 0;
    // Answer values run from 1 to this.
    virtual int CodeCount() const = 0;

    // The lamps, one per answer entry.
    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    // Slot by slot over the answer's length; an empty slot or an unusable answer never matches.
    bool CheckAngo() const override;
    void WrongAnswerProc() override { ClearAngo(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    void RefreshLamps();

    std::vector<int> m_InputAngoTBL;
    LampRow m_CheckImage;
};

class ShikakePushEntryLock : public ShikakeEntryLock {
    KISSA_COMPONENT(ShikakePushEntryLock, ShikakeEntryLock)
public:
    Hoko OsuHoko = Hoko::forward;
    float m_MoveValue = 0.05f;

    static void bind(engine::Binder<ShikakePushEntryLock>& b) {
        b.setting("OsuHoko", &ShikakePushEntryLock::OsuHoko);
        b.setting("m_MoveValue", &ShikakePushEntryLock::m_MoveValue);
    }

    bool Busy() const { return m_OnButton; }

protected:
    ShikakePushEntryLock() = default;

    // Pushes room button `index` and records `code` once it is back.
    void PushProc(int index, int code);

    // The button paths below the room, in button order, and the setting of each.
    virtual std::vector<std::string> ButtonPaths() const = 0;
    virtual std::string ButtonPathSetting(int index) const = 0;
    virtual HokoSet Directions() const { return HokoSet::Six; }
    // False when the path settings do not give one path per button.
    virtual bool ButtonPathsUsable() const { return true; }

    // The lamps, then the room's buttons.
    void LookUp(PropFinder& find) override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    bool m_OnButton = false;
    std::vector<engine::ObjectHandle> m_ButtonObj;
};

// Whether a push direction value is one the class knows.
bool ValidHoko(Hoko h, HokoSet set);
// "OsuHoko 4 is not a push direction (0 to 3)", or "" for a known direction.
std::string HokoFault(Hoko h, HokoSet set);

}  // namespace kissa
