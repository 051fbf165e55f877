/*
 * Keeps the process-wide message ids and class registry, and answers lookups on the binding
 * tables. Binding and lookup by name share one id table. Class lookups walk from the most derived
 * class up through its bases, so the first match wins. Bind a class and its bases fully before
 * looking up a message, because findMessage merges their tables only once.
 */
#include "engine/scene/class_info.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace engine {

namespace {
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct MessageTable {
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
    // Indexed by id. A deque does not move its elements when one is appended, so references
    // returned by messageName stay valid.
    std::deque<std::string> names;
};
MessageTable& messages() {
    static MessageTable t;
    return t;
}
}  // namespace

int messageId(std::string_view name) {
    auto& t = messages();
    auto it = t.ids.find(name);
    if (it != t.ids.end()) return it->second;
    // The id is the next index into names, so both containers must grow together: with 3 names
    // known, a new one gets id 3.
    int id = int(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& messageName(int id) { return messages().names.at(size_t(id)); }

namespace {
// The pattern with `mark` replaced by `with`; without the mark, `with` is appended.
std::string Fill(const std::string& pattern, const char* mark, const std::string& with) {
    // Only the first mark is replaced, and the at + 2 below relies on marks being two characters
    // long.
    const size_t at = pattern.find(mark);
    if (at == std::string::npos) return pattern + with;
    return pattern.substr(0, at) + with + pattern.substr(at + 2);
}
}  // namespace

NameSeries NameSeries::Numbered(const std::string& pattern, int first, int last) {
    NameSeries s;
    for (int n = first; n <= last; ++n) s.names_.push_back(Fill(pattern, "%d", std::to_string(n)));
    return s;
}

// A name's place is (n - first) * letters + l: with first 1 and 4 letters, 2c lands at 1 * 4 + 2 =
// 6.
NameSeries NameSeries::Lettered(const std::string& pattern, int first, int last, int letters) {
    NameSeries s;
    for (int n = first; n <= last; ++n)
        for (int l = 0; l < letters; ++l)
            s.names_.push_back(Fill(Fill(pattern, "%d", std::to_string(n)), "%c", std::string(1, char('a' + l))));
    return s;
}

NameSeries NameSeries::Words(const std::string& pattern, const std::vector<std::string>& words) {
    NameSeries s;
    for (const std::string& w : words) s.names_.push_back(Fill(pattern, "%s", w));
    return s;
}

const SettingInfo* ClassInfo::findSetting(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& s : c->settings)
            if (s.name == n) return &s;
    return nullptr;
}

const MessageInfo* ClassInfo::findMessage(int id) const {
    if (!flattened_) {
        // The cached pointers lead into the messages vectors of this class and its bases, so those
        // vectors must not grow afterwards.
        for (const ClassInfo* c = this; c; c = c->base)
            for (auto& m : c->messages) flat_.emplace(m.id, &m);  // emplace keeps the most derived
        flattened_ = true;
    }
    auto it = flat_.find(id);
    return it == flat_.end() ? nullptr : it->second;
}

const RoutineInfo* ClassInfo::findRoutine(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& r : c->routines)
            if (r.name == n) return &r;
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry r;
    return r;
}

void ClassRegistry::add(ClassInfo* info) {
    // emplace leaves an existing entry alone, so on a duplicate name the first class stays and the
    // second is only logged.
    auto [it, fresh] = classes_.emplace(info->name, info);
    if (!fresh) Log::error("component class \"" + info->name + "\" is registered twice");
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(std::string(name));
    return it == classes_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> v;
    for (auto& [n, c] : classes_) v.push_back(c);
    std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return v;
}

}  // namespace engine
