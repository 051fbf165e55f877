#pragma once
// Binding tables: each component class declares, next to its fields, its
// settings and the by-name messages it answers:
//
//   class Drawer : public engine::Component {
//       KISSA_COMPONENT(Drawer, engine::Component)
//   public:
//       float m_MovePos = 0.3f;
//       static void bind(engine::Binder<Drawer>& b) {
//           b.setting("m_MovePos", &Drawer::m_MovePos);
//           b.message("OpenHikidashi", &Drawer::OpenHikidashi);
//       }
//       void OpenHikidashi();
//   };
//   KISSA_REGISTER(Drawer)        // in the .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/arg.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// Message names are interned once so that dispatch compares integers.
int messageId(std::string_view name);
const std::string& messageName(int id);

using Invoker = std::function<void(Component*, const Arg&)>;
using Applier = std::function<void(Component*, const InstCtx&)>;

struct SettingInfo {
    std::string name;
    std::string typeName;
    // Decodes a JSON value into an applier that sets the member on a new instance.
    std::function<Applier(const Json&, const DecodeCtx&, const std::string&, bool& ok)> decode;
};

struct MessageInfo {
    std::string name;
    std::string signature;  // "()", "(int)", ...
    int id;
    Invoker invoke;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(Component*)> make;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<SettingInfo> settings;
    std::vector<MessageInfo> messages;
    std::vector<RoutineInfo> routines;

    // Lookups include the base classes; a derived declaration wins.
    const SettingInfo* findSetting(std::string_view n) const;
    const MessageInfo* findMessage(int id) const;
    const MessageInfo* findMessage(std::string_view n) const { return findMessage(messageId(n)); }
    const RoutineInfo* findRoutine(std::string_view n) const;
    bool isA(const ClassInfo& other) const;

private:
    mutable std::unordered_map<int, const MessageInfo*> flat_;
    mutable bool flattened_ = false;
};

class ClassRegistry {
public:
    static ClassRegistry& instance();
    void add(ClassInfo* info);
    const ClassInfo* find(std::string_view name) const;
    std::vector<const ClassInfo*> all() const;  // sorted by name

private:
    std::unordered_map<std::string, ClassInfo*> classes_;
};

template <class T>
class Binder {
public:
    explicit Binder(ClassInfo& info) : info_(info) {}

    template <class M>
    Binder& setting(const char* name, M T::*member) {
        SettingInfo s;
        s.name = name;
        s.typeName = Codec<M>::typeName();
        s.decode = [member](const Json& j, const DecodeCtx& c, const std::string& p, bool& ok) -> Applier {
            M value{};
            ok = Codec<M>::decode(j, value, c, p);
            if (!ok) return {};
            return [member, value](Component* comp, const InstCtx& ctx) {
                T* t = static_cast<T*>(comp);
                t->*member = value;
                if constexpr (Codec<M>::hasRefs) Codec<M>::resolve(t->*member, ctx);
            };
        };
        info_.settings.push_back(std::move(s));
        return *this;
    }

    Binder& message(const char* name, void (T::*fn)()) {
        return add(name, "()", [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); });
    }
    Binder& message(const char* name, void (T::*fn)(int)) {
        return add(name, "(int)", [fn, name](Component* c, const Arg& a) {
            if (a.isInt()) return (static_cast<T*>(c)->*fn)(a.asInt());
            mismatch(name, "int", a);
        });
    }
    Binder& message(const char* name, void (T::*fn)(bool)) {
        return add(name, "(bool)", [fn, name](Component* c, const Arg& a) {
            if (a.isBool()) return (static_cast<T*>(c)->*fn)(a.asBool());
            mismatch(name, "bool", a);
        });
    }
    Binder& message(const char* name, void (T::*fn)(float)) {
        return add(name, "(float)", [fn, name](Component* c, const Arg& a) {
            if (a.isFloat()) return (static_cast<T*>(c)->*fn)(a.asFloat());
            if (a.isInt()) return (static_cast<T*>(c)->*fn)(float(a.asInt()));
            mismatch(name, "float", a);
        });
    }
    Binder& message(const char* name, void (T::*fn)(const std::string&)) {
        return add(name, "(string)", [fn, name](Component* c, const Arg& a) {
            if (a.isString()) return (static_cast<T*>(c)->*fn)(a.asString());
            mismatch(name, "string", a);
        });
    }
    Binder& message(const char* name, void (T::*fn)(const Arg&)) {
        return add(name, "(any)", [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(a); });
    }
    template <class R>
    Binder& message(const char* name, void (T::*fn)(const R&)) {
        return add(name, std::string("(record)"), [fn, name](Component* c, const Arg& a) {
            if (const R* r = a.template record<R>()) return (static_cast<T*>(c)->*fn)(*r);
            mismatch(name, "record", a);
        });
    }
    // A routine that can be started and stopped by name.
    Binder& routine(const char* name, Routine (T::*fn)()) {
        info_.routines.push_back({name, [fn](Component* c) { return (static_cast<T*>(c)->*fn)(); }});
        return *this;
    }

private:
    Binder& add(const char* name, std::string sig, Invoker inv) {
        info_.messages.push_back({name, std::move(sig), messageId(name), std::move(inv)});
        return *this;
    }
    static void mismatch(const char* name, const char* want, const Arg& got) {
        Log::error(std::string("message \"") + name + "\" expects " + want + ", got " +
                   (got.isNone() ? "nothing" : got.describe()));
    }
    ClassInfo& info_;
};

template <class T>
concept HasBind = requires(Binder<T>& b) { T::bind(b); };

template <class T, class Base>
ClassInfo& defineClass(const char* name) {
    auto* info = new ClassInfo();  // lives for the whole process, as the registry does
    info->name = name;
    info->base = &Base::staticClass();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (HasBind<T>) {
        Binder<T> b(*info);
        T::bind(b);
    }
    ClassRegistry::instance().add(info);
    return *info;
}

template <class T>
void Codec<ComponentRef<T>>::resolve(ComponentRef<T>& r, const InstCtx& ctx) {
    if (r.none) return;
    if (SceneObject* o = resolveObjectForComponent(r.path, ctx)) r.target = Handle<T>(o->getComponent<T>());
}

}  // namespace engine

#define KISSA_COMPONENT(Class, Base)                                               \
public:                                                                            \
    using Super = Base;                                                            \
    static const ::engine::ClassInfo& staticClass();                               \
    const ::engine::ClassInfo& classInfo() const override { return staticClass(); } \
                                                                                   \
private:

#define KISSA_REGISTER(Class)                                                          \
    const ::engine::ClassInfo& Class::staticClass() {                                  \
        static const ::engine::ClassInfo& ci = ::engine::defineClass<Class, Class::Super>(#Class); \
        return ci;                                                                     \
    }                                                                                  \
    [[maybe_unused]] static const bool kissa_registered_##Class = (Class::staticClass(), true);
