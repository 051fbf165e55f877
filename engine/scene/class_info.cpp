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
    int id = int(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& messageName(int id) { return messages().names.at(size_t(id)); }

const SettingInfo* ClassInfo::findSetting(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& s : c->settings)
            if (s.name == n) return &s;
    return nullptr;
}

const MessageInfo* ClassInfo::findMessage(int id) const {
    if (!flattened_) {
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
