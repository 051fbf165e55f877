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
//
// Numbered families bind to one handler or one array (NameSeries below):
//   b.messages("OnButton", 1, 4, &Lock::ButtonProc);          // OnButton1..4 -> ButtonProc(0..3)
//   b.settings("m_Button%dPass", 1, 4, &Lock::m_ButtonPass);  // m_Button1Pass.. -> m_ButtonPass[0..3]
// and still appear name by name in the table (kissa-validate --components).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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

// The names of a numbered family of messages or settings, in family order. A pattern holds
// "%d" where the number goes (without it the number ends the name); "%c" after the "%d" adds a
// letter that runs fastest, from 'a'; "%s" takes the words of a list:
//   NameSeries::Numbered("OnButton", 1, 4)             OnButton1 … OnButton4
//   NameSeries::Numbered("m_Button%dPass", 1, 5)       m_Button1Pass … m_Button5Pass
//   NameSeries::Lettered("OnButton%d%c", 1, 3, 4)      OnButton1a, 1b, 1c, 1d, 2a … 3d
//   NameSeries::Words("On%sButton", {"Left", "Right"}) OnLeftButton, OnRightButton
// A name's place in its family, from 0, is what its handler is given, or the element its
// setting sets.
class NameSeries {
public:
    static NameSeries Numbered(const std::string& pattern, int first, int last);
    static NameSeries Lettered(const std::string& pattern, int first, int last, int letters);
    static NameSeries Words(const std::string& pattern, const std::vector<std::string>& words);

    size_t size() const { return names_.size(); }
    const std::string& operator[](size_t i) const { return names_[i]; }
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

// Members of the class itself or of a base class may be bound.
template <class U, class T>
concept MemberOf = std::is_base_of_v<U, T>;

template <class T>
class Binder {
public:
    explicit Binder(ClassInfo& info) : info_(info) {}

    template <class M, MemberOf<T> U>
        requires(!std::is_function_v<M>)
    Binder& setting(const std::string& name, M U::*member) {
        return addSetting<M>(name, [member](T& t, const M& v, const InstCtx& ctx) { put(t.*member, v, ctx); });
    }
    // A setting handed to a setter, for a value the class keeps in another form.
    template <class A, MemberOf<T> U>
    Binder& setting(const std::string& name, void (U::*set)(A)) {
        using M = std::remove_cvref_t<A>;
        return addSetting<M>(name, [set](T& t, const M& v, const InstCtx& ctx) {
            M resolved;
            put(resolved, v, ctx);
            (t.*set)(resolved);
        });
    }
    // Numbered settings, one element each: b.settings("m_Button%dPass", 1, 4, &C::m_ButtonPass).
    // A vector grows to reach its element.
    template <class M, MemberOf<T> U>
    Binder& settings(const NameSeries& names, std::vector<M> U::*member) {
        for (size_t i = 0; i < names.size(); ++i)
            addSetting<M>(names[i], [member, i](T& t, const M& v, const InstCtx& ctx) {
                std::vector<M>& list = t.*member;
                if (list.size() <= i) list.resize(i + 1);
                put(list[i], v, ctx);
            });
        return *this;
    }
    template <class M, size_t N, MemberOf<T> U>
    Binder& settings(const NameSeries& names, std::array<M, N> U::*member) {
        for (size_t i = 0; i < names.size() && i < N; ++i)
            addSetting<M>(names[i],
                          [member, i](T& t, const M& v, const InstCtx& ctx) { put((t.*member)[i], v, ctx); });
        return *this;
    }
    template <class Member>
    Binder& settings(const std::string& pattern, int first, int last, Member member) {
        return settings(NameSeries::Numbered(pattern, first, last), member);
    }

    template <MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)()) {
        return add(name, "()", [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); });
    }
    template <MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)(int)) {
        return add(name, "(int)", [fn, name](Component* c, const Arg& a) {
            if (a.isInt()) return (static_cast<T*>(c)->*fn)(a.asInt());
            mismatch(name, "int", a);
        });
    }
    template <MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)(bool)) {
        return add(name, "(bool)", [fn, name](Component* c, const Arg& a) {
            if (a.isBool()) return (static_cast<T*>(c)->*fn)(a.asBool());
            mismatch(name, "bool", a);
        });
    }
    template <MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)(float)) {
        return add(name, "(float)", [fn, name](Component* c, const Arg& a) {
            if (a.isFloat()) return (static_cast<T*>(c)->*fn)(a.asFloat());
            if (a.isInt()) return (static_cast<T*>(c)->*fn)(float(a.asInt()));
            mismatch(name, "float", a);
        });
    }
    template <MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)(const std::string&)) {
        return add(name, "(string)", [fn, name](Component* c, const Arg& a) {
            if (a.isString()) return (static_cast<T*>(c)->*fn)(a.asString());
            mismatch(name, "string", a);
        });
    }
    template <MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)(const Arg&)) {
        return add(name, "(any)", [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(a); });
    }
    template <class R, MemberOf<T> U>
    Binder& message(const std::string& name, void (U::*fn)(const R&)) {
        return add(name, std::string("(record)"), [fn, name](Component* c, const Arg& a) {
            if (const R* r = a.template record<R>()) return (static_cast<T*>(c)->*fn)(*r);
            mismatch(name, "record", a);
        });
    }
    // Numbered messages with no argument, one handler for the family, given the name's place:
    // b.messages("OnButton", 1, 4, &C::ButtonProc) sends "OnButton3" to ButtonProc(2).
    template <MemberOf<T> U>
    Binder& messages(const NameSeries& names, void (U::*fn)(int)) {
        for (size_t i = 0; i < names.size(); ++i)
            add(names[i], "()", [fn, i](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(int(i)); });
        return *this;
    }
    template <MemberOf<T> U>
    Binder& messages(const std::string& pattern, int first, int last, void (U::*fn)(int)) {
        return messages(NameSeries::Numbered(pattern, first, last), fn);
    }
    // A routine that can be started and stopped by name.
    template <MemberOf<T> U>
    Binder& routine(const std::string& name, Routine (U::*fn)()) {
        info_.routines.push_back({name, [fn](Component* c) { return (static_cast<T*>(c)->*fn)(); }});
        return *this;
    }

private:
    // A setting decoded once per template, then written on each new instance by `write`.
    template <class M, class Write>
    Binder& addSetting(const std::string& name, Write write) {
        SettingInfo s;
        s.name = name;
        s.typeName = Codec<M>::typeName();
        s.decode = [write](const Json& j, const DecodeCtx& c, const std::string& p, bool& ok) -> Applier {
            M value{};
            ok = Codec<M>::decode(j, value, c, p);
            if (!ok) return {};
            return [write, value](Component* comp, const InstCtx& ctx) { write(*static_cast<T*>(comp), value, ctx); };
        };
        info_.settings.push_back(std::move(s));
        return *this;
    }
    template <class M>
    static void put(M& to, const M& value, const InstCtx& ctx) {
        to = value;
        if constexpr (Codec<M>::hasRefs) Codec<M>::resolve(to, ctx);
    }
    Binder& add(const std::string& name, std::string sig, Invoker inv) {
        info_.messages.push_back({name, std::move(sig), messageId(name), std::move(inv)});
        return *this;
    }
    static void mismatch(const std::string& name, const char* want, const Arg& got) {
        Log::error("message \"" + name + "\" expects " + want + ", got " +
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

// A class template whose every instance is a component class of its own: the instance gives
// its class name (nameExpr). An instance registers when its staticClass() first runs: call it
// where the instance is declared.
#define KISSA_TEMPLATE_COMPONENT(Class, Base, nameExpr)                                        \
public:                                                                                        \
    using Super = Base;                                                                        \
    static const ::engine::ClassInfo& staticClass() {                                          \
        static const ::engine::ClassInfo& ci = ::engine::defineClass<Class, Base>(nameExpr);   \
        return ci;                                                                             \
    }                                                                                          \
    const ::engine::ClassInfo& classInfo() const override { return staticClass(); }            \
                                                                                               \
private:

#define KISSA_REGISTER(Class)                                                          \
    const ::engine::ClassInfo& Class::staticClass() {                                  \
        static const ::engine::ClassInfo& ci = ::engine::defineClass<Class, Class::Super>(#Class); \
        return ci;                                                                     \
    }                                                                                  \
    [[maybe_unused]] static const bool kissa_registered_##Class = (Class::staticClass(), true);
