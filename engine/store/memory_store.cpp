/*
 * Typed values live in one map, and every change or flush also appends a text entry to a journal.
 * The setters share put, and reads look only at the live map, so a value is visible before any
 * flush. A flush copies the whole live map, and that copy is what dropUnflushed goes back to. The
 * counters rescan the journal, so clearing it resets them and leaves the values alone.
 */
#include "engine/store/memory_store.h"

#include <algorithm>

namespace engine {

using store_detail::Value;

bool MemoryStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

// The stored type must match exactly: a key set to the float 2.0 gives def here, not 2.
int MemoryStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float MemoryStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string MemoryStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void MemoryStore::put(const std::string& key, Value v) {
    values_.insert_or_assign(key, std::move(v));
    journal_.push_back("set:" + key);
}

void MemoryStore::setInt(const std::string& key, int value) {
    put(key, value);
}
void MemoryStore::setFloat(const std::string& key, float value) {
    put(key, value);
}
void MemoryStore::setString(const std::string& key, const std::string& value) {
    put(key, value);
}

void MemoryStore::deleteKey(const std::string& key) {
    values_.erase(key);
    // Journaled even when the key was absent, so writes() counts calls rather than real changes.
    journal_.push_back("delete:" + key);
}

void MemoryStore::deleteAll() {
    values_.clear();
    journal_.push_back("deleteAll");
}

bool MemoryStore::flush() {
    flushed_ = values_;
    journal_.push_back("flush");
    return true;
}

std::map<std::string, KeyValueStore::Entry> MemoryStore::entries() const {
    std::map<std::string, Entry> out;
    for (const auto& [key, v] : values_) out.emplace(key, store_detail::entryOf(v));
    return out;
}

int MemoryStore::writes(const std::string& key) const {
    const std::string set = "set:" + key, del = "delete:" + key;
    return int(std::count_if(journal_.begin(), journal_.end(),
                             [&](const std::string& e) { return e == set || e == del; }));
}

int MemoryStore::flushes() const {
    return int(std::count(journal_.begin(), journal_.end(), "flush"));
}

int MemoryStore::writesSinceFlush() const {
    // Searching from the back makes the distance the number of newer entries: "set:a", "flush",
    // "set:b", "delete:b" gives 2. Without a flush the search runs to the end and the whole
    // journal counts.
    auto last = std::find(journal_.rbegin(), journal_.rend(), "flush");
    return int(last - journal_.rbegin());
}

}  // namespace engine
