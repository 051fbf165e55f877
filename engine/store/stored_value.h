#pragma once
// A typed value as the stores keep it, and its text for entries().
#include <string>
#include <variant>

#include "engine/store/store.h"

namespace engine::store_detail {

using Value = std::variant<int, float, std::string>;

inline KeyValueStore::Type typeOf(const Value& v) {
    switch (v.index()) {
        case 0:
            return KeyValueStore::Type::Int;
        case 1:
            return KeyValueStore::Type::Float;
        default:
            return KeyValueStore::Type::String;
    }
}

// Floats render as the shortest text that reads back to the same float.
std::string textOf(const Value& v);

inline KeyValueStore::Entry entryOf(const Value& v) {
    return {typeOf(v), textOf(v)};
}

}  // namespace engine::store_detail
