/*
 * The input array lists which object number stands at each place, and the row of 3D objects
 * follows it. A first tap lifts an object, a second tap lowers it again or swaps it with another,
 * and the array changes only when the swap's motions have ended. The places are measured once into
 * a layout obtained by key, and m_PosBK holds the rest positions worked out from layout and array.
 * SetPosBK must therefore run after each change of the array and before objects are posed.
 */
#include "puzzles/narabikae.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "puzzles/frame/input_mirror.h"

namespace kissa {

KISSA_REGISTER(ShikakeNarabikaeLock)

namespace {

// Whether the array holds each object number 0..n-1 once.
bool IsOrder(std::span<const int> input, size_t n) {
    if (input.size() < n) return false;
    std::vector<bool> seen(n, false);
    for (size_t i = 0; i < n; ++i) {
        const int k = input[i];
        if (k < 0 || size_t(k) >= n || seen[size_t(k)]) return false;
        seen[size_t(k)] = true;
    }
    return true;
}

// Place gives x and z, the object itself gives the height. With {2, 0, 1}, object 0 rests at place
// 1 with its own restY[0]. The .y of a placeXZ entry is the world-independent local z. An object
// that is not found would get the origin, so callers test IsOrder first.
glm::vec3 RestOf(const NarabikaeLayout& layout, std::span<const int> input, int objNo) {
    for (size_t p = 0; p < layout.placeXZ.size() && p < input.size(); ++p)
        if (input[p] == objNo) return {layout.placeXZ[p].x, layout.restY[size_t(objNo)], layout.placeXZ[p].y};
    return {0.f, 0.f, 0.f};
}

void PoseRow(const std::vector<engine::ObjectHandle>& objs, const NarabikaeLayout& layout,
             std::span<const int> input) {
    // Without measured places or a valid order there is no pose to compute, so the objects stay
    // where they are.
    if (!layout.ready || !IsOrder(input, objs.size())) return;
    for (size_t k = 0; k < objs.size(); ++k)
        if (engine::SceneObject* o = objs[k].get()) {
            // A running motion would otherwise overwrite the position set on the next line.
            engine::tweens().killTweensOf(o);
            o->transform().setLocalPosition(RestOf(layout, input, int(k)));
        }
}

}  // namespace

// Built from the class name and the object paths, so it is the same each time the widget is
// created with the same settings. Watch, Data and Seen all depend on that.
std::string ShikakeNarabikaeLock::MirrorKey() const {
    std::string key = classInfo().name;
    for (const std::string& p : m_NarabikaeObjPass) key += "|" + p;
    return key;
}

void ShikakeNarabikaeLock::LookUp(PropFinder& find) {
    ShikakeCheckFrame::LookUp(find);
    m_NarabikaeObj.clear();
    for (size_t k = 0; k < m_NarabikaeObjPass.size(); ++k)
        m_NarabikaeObj.emplace_back(
            find.Room(m_NarabikaeObjPass[k], "m_NarabikaeObj" + std::to_string(k + 1) + "Pass"));
}

void ShikakeNarabikaeLock::InitShikake() {
    RoomInputMirrors& mirrors = engine::world().service<RoomInputMirrors>();
    const std::string key = MirrorKey();
    // The real callback captures m_Layout, which is fetched under this key just below, so an empty
    // one is registered until the second Watch.
    mirrors.Watch(key, Input(), m_NarabikaeObj, [](std::span<const int>, std::span<const int>) {});
    m_Layout = mirrors.Data<NarabikaeLayout>(key);
    const std::span<int> input = Input();
    const size_t n = Count();
    if (m_Layout && !m_Layout->ready) {
        // The first meeting with the room: the objects stand in the arrangement the array
        // describes (the start order at the beginning of a game), so their places are read off.
        if (!IsOrder(input, n))
            engine::Log::error(
                Describe() + ": the input array does not hold each object once; places read in object order");
        const bool ordered = IsOrder(input, n);
        // Sized before reading, so a missing object leaves zeros and does not shift the entries
        // after it.
        m_Layout->placeXZ.assign(n, glm::vec2(0.f));
        m_Layout->restY.assign(n, 0.f);
        for (size_t k = 0; k < n; ++k)
            if (engine::SceneObject* o = m_NarabikaeObj[k].get())
                m_Layout->restY[k] = o->transform().localPosition().y;
        for (size_t p = 0; p < n; ++p) {
            // With {2, 0, 1} the position of place 0 is read from object 2. If the array is
            // broken, object p is taken to stand at place p.
            engine::SceneObject* o = m_NarabikaeObj[ordered ? size_t(input[p]) : p].get();
            if (o)
                m_Layout->placeXZ[p] = {o->transform().localPosition().x, o->transform().localPosition().z};
        }
        // Set only when places and heights are both filled in, because PoseRow and SetPosBK rely
        // on the flag. Later calls then keep these measurements and do not read objects that have
        // since been swapped.
        m_Layout->ready = true;
    }
    // After a reset of the array the objects go back to the arrangement it describes.
    mirrors.Watch(key, Input(), m_NarabikaeObj,
                  [self = engine::Handle<ShikakeNarabikaeLock>(this), objs = m_NarabikaeObj,
                   layout = m_Layout, input = Input()](std::span<const int>, std::span<const int>) {
                      // A living widget first drops its lifted object or half-made swap; Settle()
                      // would not do here, as it would write the old swap into the new array.
                      // PoseRow then works from captured copies, so the row is put right even when
                      // the widget is gone.
                      if (ShikakeNarabikaeLock* w = self.get()) w->AbandonMotion();
                      if (layout) PoseRow(objs, *layout, input);
                  });
    SetPosBK();
}

// Shown (after creation, or again after an item zoom board): nothing lifted.
void ShikakeNarabikaeLock::onEnable() {
    Settle();
}

// Hidden or destroyed: nothing may stay lifted or half swapped.
void ShikakeNarabikaeLock::onDisable() {
    Settle();
}

// Translates a place into an object number; -1 covers a place outside the row as well as a number
// in the array that names no object.
int ShikakeNarabikaeLock::ObjectAt(int place) const {
    const std::span<int> input = Input();
    if (place < 0 || size_t(place) >= input.size() || size_t(place) >= Count()) return -1;
    const int k = input[size_t(place)];
    return k >= 0 && size_t(k) < Count() ? k : -1;
}

engine::SceneObject* ShikakeNarabikaeLock::Obj(int objNo) const {
    return objNo >= 0 && size_t(objNo) < m_NarabikaeObj.size() ? m_NarabikaeObj[size_t(objNo)].get()
                                                               : nullptr;
}

// Before the table is filled, the object's present position serves as its rest position.
glm::vec3 ShikakeNarabikaeLock::RestPosition(int objNo) const {
    if (objNo >= 0 && size_t(objNo) < m_PosBK.size()) return m_PosBK[size_t(objNo)];
    engine::SceneObject* o = Obj(objNo);
    return o ? o->transform().localPosition() : glm::vec3(0.f);
}

void ShikakeNarabikaeLock::SetPosBK() {
    m_PosBK.clear();
    // Without a usable layout or order the present positions are taken, so PoseAtRest then leaves
    // the objects where they stand.
    if (!m_Layout || !m_Layout->ready || !IsOrder(Input(), Count())) {
        for (const engine::ObjectHandle& h : m_NarabikaeObj)
            m_PosBK.push_back(h ? h->transform().localPosition() : glm::vec3(0.f));
        return;
    }
    for (size_t k = 0; k < Count(); ++k) m_PosBK.push_back(RestOf(*m_Layout, Input(), int(k)));
}

void ShikakeNarabikaeLock::ButtonProc(int buttonNo) {
    if (m_OnButton) return;
    // The button names a place, not an object: with {2, 0, 1} button 0 means object 2.
    const int tapped = ObjectAt(buttonNo);
    if (tapped < 0) return;  // no place of this lock, or a broken array (reported at creation)
    m_OnButton = true;
    PlayButtonTapSound();
    engine::TweenManager& tw = engine::tweens();
    if (m_PickUpObjNo == PICK_UP_NASHI) {
        // The object counts as lifted from the start of its motion, while lowering clears the
        // number only when the motion ends.
        m_PickUpObjNo = tapped;
        tw.moveLocalY(Obj(tapped), RestPosition(tapped).y + m_PickUpMoveValue, kMoveSeconds)
            .onComplete(WhileAlive(this, [](ShikakeNarabikaeLock& w) { w.m_OnButton = false; }));
        // With no object there is no motion to wait for, so the lock must not stay busy.
        if (!Obj(tapped)) m_OnButton = false;
    } else if (tapped == m_PickUpObjNo) {
        tw.moveLocalY(Obj(tapped), RestPosition(tapped).y, kMoveSeconds)
            .onComplete(WhileAlive(this, [](ShikakeNarabikaeLock& w) {
                w.m_OnButton = false;
                w.m_PickUpObjNo = PICK_UP_NASHI;
            }));
        if (!Obj(tapped)) {
            m_OnButton = false;
            m_PickUpObjNo = PICK_UP_NASHI;
        }
    } else {
        // The busy flag stays set through all stages of the swap and is released in
        // ChangeShikakePass.
        ChangeObjectPosition(buttonNo);
    }
}

void ShikakeNarabikaeLock::ChangeObjectPosition(int buttonNo) {
    // Marks the swap as accepted, so that Settle() can complete it in the array if the motion is
    // interrupted.
    m_SwapPlace = buttonNo;
    const int t = ObjectAt(buttonNo);
    engine::SceneObject* tapObj = Obj(t);
    if (!tapObj || !Obj(m_PickUpObjNo)) {  // a missing object (reported): the swap is only in the array
        ChangeShikakePass(buttonNo);
        return;
    }
    // The tapped object goes up twice the lift, above the one already held. With a rest height of
    // 0 and a lift of 0.1 they cross at 0.2 and 0.1.
    engine::tweens()
        .moveLocalY(tapObj, RestPosition(t).y + 2.f * m_PickUpMoveValue, kMoveSeconds)
        .onComplete(WhileAlive(this, [buttonNo](ShikakeNarabikaeLock& w) {
            // The array is still unchanged at this stage, so the place gives the same object as
            // before. Objects are looked up afresh because one may have been destroyed during the
            // motion.
            const int t = w.ObjectAt(buttonNo);
            const int p = w.m_PickUpObjNo;
            engine::SceneObject* tapObj = w.Obj(t);
            engine::SceneObject* pickObj = w.Obj(p);
            if (!tapObj || !pickObj) return w.ChangeShikakePass(buttonNo);
            // The two exchange x and z and each keeps its height, so the tapped one passes above.
            const glm::vec3 tp = tapObj->transform().localPosition();
            const glm::vec3 pp = pickObj->transform().localPosition();
            w.tapObjToPos = {pp.x, tp.y, pp.z};
            w.pickUpObjToPos = {tp.x, pp.y, tp.z};
            engine::TweenManager& tw = engine::tweens();
            // Both moves start together and take the same time, so only the second one carries the
            // next stage.
            tw.moveLocal(tapObj, w.tapObjToPos, kMoveSeconds);
            tw.moveLocal(pickObj, w.pickUpObjToPos, kMoveSeconds)
                .onComplete(
                    WhileAlive(&w, [buttonNo](ShikakeNarabikaeLock& w2) { w2.MoveDownProc(buttonNo); }));
        }));
}

void ShikakeNarabikaeLock::MoveDownProc(int buttonNo) {
    const int t = ObjectAt(buttonNo);
    const int p = m_PickUpObjNo;
    engine::SceneObject* tapObj = Obj(t);
    engine::SceneObject* pickObj = Obj(p);
    if (!tapObj || !pickObj) return ChangeShikakePass(buttonNo);
    engine::TweenManager& tw = engine::tweens();
    // Only the height is used from RestPosition. Its x and z still belong to the old places, since
    // m_PosBK is renewed after the swap is written to the array.
    tw.moveLocalY(tapObj, RestPosition(t).y, kMoveSeconds);
    tw.moveLocalY(pickObj, RestPosition(p).y, kMoveSeconds)
        .onComplete(WhileAlive(this, [buttonNo](ShikakeNarabikaeLock& w) { w.ChangeShikakePass(buttonNo); }));
}

// Writes the swap and ends it. With {2, 0, 1}, object 1 held and button 0 tapped, j is 2 and the
// array becomes {1, 0, 2}.
void ShikakeNarabikaeLock::ChangeShikakePass(int buttonNo) {
    const std::span<int> input = Input();
    const size_t n = std::min(Count(), input.size());
    size_t j = 0;
    for (size_t k = 0; k < n; ++k)
        if (input[k] == m_PickUpObjNo) {
            j = k;
            break;
        }
    if (buttonNo >= 0 && size_t(buttonNo) < n) std::swap(input[size_t(buttonNo)], input[j]);
    m_PickUpObjNo = PICK_UP_NASHI;
    m_SwapPlace = -1;
    // Has to follow the swap, because the rest positions are computed from the array.
    SetPosBK();
    m_OnButton = false;
    // Reported after the write, so the mirror is told of the new order; its watcher would abandon
    // motions and pose the row again.
    engine::world().service<RoomInputMirrors>().Seen(MirrorKey());
}

// Objects stop wherever they are, possibly in mid-air, so both callers reset the flags and pose
// the row afterwards.
void ShikakeNarabikaeLock::KillMotions() {
    for (const engine::ObjectHandle& h : m_NarabikaeObj)
        if (engine::SceneObject* o = h.get()) engine::tweens().killTweensOf(o);
}

// Uses m_PosBK as it stands, so SetPosBK must have run since the last change of the array.
void ShikakeNarabikaeLock::PoseAtRest() {
    for (size_t k = 0; k < m_NarabikaeObj.size(); ++k)
        if (engine::SceneObject* o = m_NarabikaeObj[k].get())
            o->transform().setLocalPosition(RestPosition(int(k)));
}

void ShikakeNarabikaeLock::Settle() {
    KillMotions();
    // A swap cut short counts as made: the tap was accepted, only its picture is skipped.
    if (m_SwapPlace >= 0) ChangeShikakePass(m_SwapPlace);
    // Cleared only after ChangeShikakePass, which needs the number of the held object to find its
    // place.
    m_PickUpObjNo = PICK_UP_NASHI;
    m_OnButton = false;
    SetPosBK();
    PoseAtRest();
}

// Unlike Settle(), this forgets a swap in progress: the array has been replaced from outside, and
// the pending tap belonged to the old order.
void ShikakeNarabikaeLock::AbandonMotion() {
    KillMotions();
    m_SwapPlace = -1;
    m_PickUpObjNo = PICK_UP_NASHI;
    m_OnButton = false;
    SetPosBK();
    PoseAtRest();
}

// Compares place by place. A lifted object still has its place in the array, so lifting alone
// changes nothing, and a swap counts only once it is written. The size test comes first because
// first() needs at least Count() entries.
bool ShikakeNarabikaeLock::CheckAngo() const {
    const std::span<int> input = Input();
    if (input.size() < Count()) return false;
    return MatchesAnswer(input.first(Count()), m_Answer, AnswerReading::EntryLength);
}

// Logs the array before the usual OK handling, so the line shows the order being checked, for
// example "pass = 2 0 1".
void ShikakeNarabikaeLock::OnOKButtonLogged() {
    std::string line = "pass = ";
    const std::span<int> input = Input();
    for (size_t i = 0; i < input.size(); ++i) line += (i ? " " : "") + std::to_string(input[i]);
    engine::Log::info(line);
    ShikakeCheckFrame::OnOKButton();
}

void ShikakeNarabikaeLock::CheckSettings(std::vector<std::string>& faults,
                                         const ShikakeContentContext& ctx) const {
    ShikakeCheckFrame::CheckSettings(faults, ctx);
    const std::vector<int>& kaito = m_Answer;
    const size_t n = Count();
    // The order is examined only when the length is right, as IsOrder would accept a longer list
    // whose first entries are valid.
    if (kaito.size() != n)
        faults.push_back("m_Kaito has " + std::to_string(kaito.size()) + " entries, " + std::to_string(n) +
                         " expected (one per place)");
    else if (!IsOrder(kaito, n))
        faults.push_back("m_Kaito does not name each object 0 to " + std::to_string(int(n) - 1) +
                         " once: no arrangement of the objects matches it");
    for (size_t k = 0; k < m_NarabikaeObjPass.size(); ++k)
        if (m_NarabikaeObjPass[k].empty())
            faults.push_back("m_NarabikaeObj" + std::to_string(k + 1) + "Pass is empty");
}

}  // namespace kissa
