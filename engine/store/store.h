#pragma once
// The persistent key-value store the game saves its progress in.
// Values are typed (int, float, string); reading a key with the wrong type
// returns the default, as a missing key does.
#include <map>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool hasKey(const std::string& key) const = 0;
    virtual int getInt(const std::string& key, int def = 0) const = 0;
    virtual float getFloat(const std::string& key, float def = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;

    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    // Makes everything written so far durable; false when it could not (the store keeps the
    // changes for the next flush, or reaches no disk at all).
    virtual bool flush() = 0;

    // Every key with its value rendered as text (for dumps and the debug tools).
    enum class Type { Int, Float, String };
    struct Entry {
        Type type;
        std::string text;
    };
    virtual std::map<std::string, Entry> entries() const = 0;
};

// The store the game currently uses; set by the runner or a test.
KeyValueStore& store();
void setStore(KeyValueStore* s);

}  // namespace engine
