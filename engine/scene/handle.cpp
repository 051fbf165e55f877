/*
 * Hands out slot indices and takes them back, reusing the most recently freed one first.
 */
#include "engine/scene/handle.h"

namespace engine {

SlotTable& SlotTable::instance() {
    static SlotTable t;
    return t;
}

uint32_t SlotTable::add(void* p) {
    uint32_t idx;
    if (!free_.empty()) {
        idx = free_.back();
        free_.pop_back();
    } else {
        idx = uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[idx].ptr = p;
    return idx;
}

// Raising the generation makes handles to the old occupant read empty even after the slot is
// reused.
void SlotTable::remove(uint32_t idx) {
    Slot& s = slots_[idx];
    s.ptr = nullptr;
    if (++s.gen == 0) s.gen = 1;  // 0 is the empty handle's generation
    free_.push_back(idx);
}

}  // namespace engine
