/*
 * Maps a slot index and a generation to a live pointer. A handle stores just those two numbers and
 * asks the shared table on each get(), which answers null once the slot's generation has moved on.
 */
#pragma once
// Weak, generation-checked handles. A handle to something destroyed reads empty;
// game code keeps handles across frames, never raw pointers.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class Component;

class SlotTable {
public:
    struct Slot {
        void* ptr = nullptr;
        uint32_t gen = 1;
    };
    static SlotTable& instance();
    uint32_t add(void* p);
    void remove(uint32_t idx);
    // If slot 3 is removed at generation 1, it goes to 2. A handle holding (3, 1) then gets null,
    // while (3, 2) gets whatever is stored there next.
    void* get(uint32_t idx, uint32_t gen) const {
        if (idx >= slots_.size()) return nullptr;
        const Slot& s = slots_[idx];
        return s.gen == gen ? s.ptr : nullptr;
    }
    uint32_t gen(uint32_t idx) const { return slots_[idx].gen; }

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* p);  // defined in object.h (needs the slot of p)
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& o) : idx_(o.rawIndex()), gen_(o.rawGen()) {}

    T* get() const {
        if (gen_ == 0) return nullptr;
        void* p = SlotTable::instance().get(idx_, gen_);
        if (!p) return nullptr;
        // The table keeps void pointers, so the cast back must name the type that was registered.
        // A derived T therefore goes through Component first, and dynamic_cast gives null for
        // another class.
        if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Component>)
            return static_cast<T*>(p);
        else
            return dynamic_cast<T*>(static_cast<Component*>(p));
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    // Compares the numbers only, so two handles to the same destroyed object still compare equal.
    bool operator==(const Handle& o) const { return idx_ == o.idx_ && gen_ == o.gen_; }
    void reset() { idx_ = 0, gen_ = 0; }

    uint32_t rawIndex() const { return idx_; }
    uint32_t rawGen() const { return gen_; }
    static Handle fromRaw(uint32_t idx, uint32_t gen) {
        Handle h;
        h.idx_ = idx;
        h.gen_ = gen;
        return h;
    }

private:
    uint32_t idx_ = 0;
    uint32_t gen_ = 0;
};

using ObjectHandle = Handle<SceneObject>;

}  // namespace engine
