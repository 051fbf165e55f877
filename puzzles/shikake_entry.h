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
#include "puzzles/shikake_frame.h"
#include "puzzles/shikake_motion.h"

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

    static constexpr float kLampOnScale = 1.0f;
    static constexpr float kLampOffScale = 0.6f;

protected:
    ShikakeEntryLock() = default;

    // The answer and its setting's name ("m_Kaito", "m_Ango").
    virtual const std::vector<int>& Kaito() const = 0;
    virtual const char* KaitoName() const = 0;
    // Answer values run from 1 to this.
    virtual int CodeCount() const = 0;
    // Room props, after the entry and the lamps are made.
    virtual void FindProps() {}

    void InitShikake() override;
    // Slot by slot over the answer's length; an unusable answer never matches.
    bool CheckAngo() const override;
    void WrongAnswerProc() override { ClearAngo(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    // Not empty: an empty answer would open on any OK.
    bool KaitoUsable() const { return !Kaito().empty(); }
    void RefreshLamps();

    std::vector<int> m_InputAngoTBL;
    std::vector<engine::ObjectHandle> m_CheckImageObj;
    std::vector<engine::Handle<engine::Image>> m_CheckImage;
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

    // The button paths below the room, in button order, and how many the widget has.
    virtual std::vector<std::string> ButtonPaths() const = 0;
    virtual std::string ButtonPathSetting(int index) const = 0;
    virtual HokoSet Directions() const { return HokoSet::Six; }
    // False when the path settings do not give one path per button.
    virtual bool ButtonPathsUsable() const { return true; }

    void FindProps() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    std::vector<RoomPath> RoomPaths() const override;

    bool m_OnButton = false;
    std::vector<engine::ObjectHandle> m_ButtonObj;
};

// Whether a push direction value is one the class knows.
bool ValidHoko(Hoko h, HokoSet set);

}  // namespace kissa
