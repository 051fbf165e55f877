#include "engine/store/store.h"

#include <charconv>

#include "engine/store/memory_store.h"
#include "engine/store/stored_value.h"

namespace engine {
namespace {
KeyValueStore*& current() {
    static KeyValueStore* s = nullptr;
    return s;
}
}  // namespace

KeyValueStore& store() {
    // Until the runner sets one, the game and tests write to a process-wide memory store.
    static MemoryStore fallback;
    KeyValueStore* s = current();
    return s ? *s : fallback;
}

void setStore(KeyValueStore* s) {
    current() = s;
}

namespace store_detail {
std::string textOf(const Value& v) {
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, res.ptr);
    }
    return std::get<std::string>(v);
}
}  // namespace store_detail

}  // namespace engine
