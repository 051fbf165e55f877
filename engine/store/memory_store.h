#pragma once
// An in-memory store for tests. It keeps a journal of every write and flush so a test
// can check which keys an operation wrote and that it flushed after them, and it can
// drop unflushed writes the way a crash would.
#include <map>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "engine/store/stored_value.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    bool hasKey(const std::string& key) const override;
    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool flush() override;

    std::map<std::string, Entry> entries() const override;

    // One entry per call, in call order: "set:Key", "delete:Key", "deleteAll", "flush".
    const std::vector<std::string>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }

    // Counted over the journal since the last clearJournal().
    int writes(const std::string& key) const;  // sets and deletes of this key
    int flushes() const;
    int writesSinceFlush() const;  // set/delete/deleteAll entries after the last flush

    // Goes back to the state of the last flush, as a crash would.
    void dropUnflushed() { values_ = flushed_; }

private:
    void put(const std::string& key, store_detail::Value v);

    std::map<std::string, store_detail::Value> values_;
    std::map<std::string, store_detail::Value> flushed_;
    std::vector<std::string> journal_;
};

}  // namespace engine
