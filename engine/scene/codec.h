/*
 * Converts content JSON to typed setting values through specialisations of Codec, in two stages.
 * decode checks the JSON and fills a plain value, reporting problems to DecodeCtx and returning
 * false; resolve later turns the paths stored in a copy of that value into handles, using the
 * InstCtx of the new instance. The vector and record codecs pass both stages on to the codecs of
 * their parts, extending the JSON path as they go down. hasRefs tells callers whether the second
 * stage is needed at all.
 */
#pragma once
// How each type of setting is read from content JSON. Values are decoded once
// when a template loads; references to objects are resolved per instance.
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/arg.h"
#include "engine/scene/handle.h"

namespace engine {

using Json = nlohmann::json;
class SceneObject;

// Collects content errors while decoding; each names file and JSON path.
struct DecodeCtx {
    std::string file;
    // Not owned. When null, messages are dropped, but decode still returns false, so callers must
    // check the result and not just the list.
    std::vector<std::string>* errors = nullptr;
    // Builds "file: path: message", for example "a.json: /list/2: expected int, got string".
    void error(const std::string& path, const std::string& msg) const {
        if (errors) errors->push_back(file + ": " + path + ": " + msg);
    }
};

// Where a reference is resolved: the root of the copy being created.
struct InstCtx {
    // May be null; then only paths with a leading slash can resolve.
    SceneObject* root = nullptr;
};

// 8-bit colour (content writes [r, g, b, a] 0..255 or "#RRGGBB[AA]").
struct Color32 {
    // The default is opaque white.
    uint8_t r = 255, g = 255, b = 255, a = 255;
    // Maps 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2.
    glm::vec4 toFloat() const { return glm::vec4(r, g, b, a) / 255.f; }
    bool operator==(const Color32&) const = default;
};

// A reference to an object: "Child/Path" below the template root ("" or "." is
// the root itself), "/Root/Path" for an object of the scene, or null for none.
struct ObjectRef {
    // Filled by decode and kept, so that every copy of the decoded value can be resolved against
    // its own root.
    std::string path;
    // Set by resolve, not by decode; a freshly decoded reference has only its path.
    ObjectHandle target;
    // Needed because an empty path already means the root, so it cannot also stand for no object.
    bool none = false;  // written as null: refers to nothing
    SceneObject* get() const { return target.get(); }
    explicit operator bool() const { return bool(target); }
};
// A reference to a component of type T on a referenced object.
template <class T>
struct ComponentRef {
    std::string path;
    // Set by resolve from the object at path; until then the reference tests false.
    Handle<T> target;
    bool none = false;  // written as null
    T* get() const { return target.get(); }
    T* operator->() const { return target.get(); }
    explicit operator bool() const { return bool(target); }
};
// Resource paths ("Screen/Screen100", "Item/Images/item3", "Sound/tap").
struct TemplateRef {
    // Stays a plain path: decode checks that the resource exists, but there is no handle to
    // resolve per instance. Empty means no resource.
    std::string path;
    bool empty() const { return path.empty(); }
};
struct SpriteRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const SpriteRef&) const = default;
};
struct ClipRef {
    std::string path;
    bool empty() const { return path.empty(); }
};

SceneObject* resolveObjectPath(const std::string& path, const InstCtx& ctx);
// Checks that a resource exists (set by the resource loader; always true if none is set).
using ResourceChecker = std::function<bool(const std::string& kind, const std::string& path)>;
// Install the checker before content is decoded, since existence is tested during decode and is
// not tested again by resolve.
void setResourceChecker(ResourceChecker c);
bool resourceExists(const std::string& kind, const std::string& path);

// Records: a struct R with `static void fields(RecordBinder<R>&)`.
template <class R>
class RecordBinder;

// Declared without a body, so binding a member of a type that has no specialisation fails to
// compile. The second parameter is there for enable_if, as the enum codec uses it.
template <class M, class = void>
struct Codec;

// Selects the record codec for any struct whose static fields function accepts a RecordBinder of
// its own type.
template <class M>
concept HasRecordFields = requires(RecordBinder<M>& b) { M::fields(b); };

namespace detail {
inline std::string jtype(const Json& j) { return j.type_name(); }
// A number is named by its value: the type alone does not say why 1e10 is no int.
inline std::string jvalue(const Json& j) {
    // 3.5 is shown as 3.5, while a text value is shown only as "string".
    return j.is_number() ? j.dump() : j.type_name();
}

// The int a JSON number holds when it is whole and within range (content may write 3.0).
inline bool wholeInt(const Json& j, int& out) {
    // Must come before the signed branch: is_number_integer is also true for unsigned numbers, and
    // reading a huge one as int64_t could wrap to a small negative value that passes the range
    // test.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(INT_MAX)) return false;
        out = int(j.get<uint64_t>());
        return true;
    }
    if (j.is_number_integer()) {
        const int64_t i = j.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) return false;
        out = int(i);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. The negated form also rejects NaN. 3.0 passes as 3, while 3.5 differs from
        // its truncated value and fails.
        if (!(d >= double(INT_MIN) && d <= double(INT_MAX)) || d != std::trunc(d)) return false;
        out = int(d);
        return true;
    }
    return false;
}

// A JSON number as a float, when it fits one.
inline bool fitsFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    // Integers are accepted as well, so content may write 1 for 1.0. Digits beyond float precision
    // are rounded away without an error; only the range is checked.
    const double d = j.get<double>();
    // Rejects magnitudes above FLT_MAX, such as 1e39, before the narrowing cast. Written as a
    // negated <= so that NaN fails too.
    if (!(std::fabs(d) <= double(FLT_MAX))) return false;
    out = float(d);
    return true;
}
}  // namespace detail

template <>
struct Codec<int> {
    static std::string typeName() { return "int"; }
    static bool decode(const Json& j, int& out, const DecodeCtx& c, const std::string& p) {
        // wholeInt writes out only on success, so a rejected number leaves the caller's value as
        // it was.
        if (!detail::wholeInt(j, out)) {
            c.error(p, "expected int, got " + detail::jvalue(j));
            return false;
        }
        return true;
    }
    // Binder::put tests this flag at compile time and leaves the resolve call out for such types.
    static constexpr bool hasRefs = false;
    static void resolve(int&, const InstCtx&) {}
};
template <>
struct Codec<float> {
    static std::string typeName() { return "float"; }
    static bool decode(const Json& j, float& out, const DecodeCtx& c, const std::string& p) {
        if (!detail::fitsFloat(j, out)) {
            c.error(p, "expected float, got " + detail::jvalue(j));
            return false;
        }
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(float&, const InstCtx&) {}
};
template <>
struct Codec<bool> {
    static std::string typeName() { return "bool"; }
    static bool decode(const Json& j, bool& out, const DecodeCtx& c, const std::string& p) {
        // Strict: the numbers 0 and 1 are not taken as booleans.
        if (!j.is_boolean()) {
            c.error(p, "expected bool, got " + detail::jtype(j));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(bool&, const InstCtx&) {}
};
template <>
struct Codec<std::string> {
    static std::string typeName() { return "string"; }
    static bool decode(const Json& j, std::string& out, const DecodeCtx& c, const std::string& p) {
        if (!j.is_string()) {
            c.error(p, "expected string, got " + detail::jtype(j));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(std::string&, const InstCtx&) {}
};
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string typeName() { return "enum(int)"; }
    static bool decode(const Json& j, E& out, const DecodeCtx& c, const std::string& p) {
        // Goes through the int codec, so content writes the number: 2 and 2.0 both give E(2),
        // while an enumerator's name as text is an error.
        int v = 0;
        if (!Codec<int>::decode(j, v, c, p)) return false;
        out = E(v);
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(E&, const InstCtx&) {}
};

// A message argument written in content: null, int, bool, float or string.
template <>
struct Codec<Arg> {
    static std::string typeName() { return "arg"; }
    static bool decode(const Json& j, Arg& out, const DecodeCtx& c, const std::string& p) {
        int i = 0;
        float f = 0.f;
        // The JSON type decides the alternative. Unlike the int codec, 3.0 stays a float here, and
        // a handler bound with an int parameter will refuse it; 3 becomes an int, which float
        // handlers also accept.
        if (j.is_null()) out = Arg();
        else if (j.is_boolean()) out = Arg(j.get<bool>());
        else if (j.is_number_integer() && detail::wholeInt(j, i)) out = Arg(i);
        else if (j.is_number_float() && detail::fitsFloat(j, f)) out = Arg(f);
        else if (j.is_string()) out = Arg(j.get<std::string>());
        else {
            // Also reached by numbers that do not fit: 3000000000 is an integer too large for int,
            // and the float branch does not take integers.
            c.error(p, "expected null, bool, int, float or string, got " + detail::jvalue(j));
            return false;
        }
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(Arg&, const InstCtx&) {}
};

template <int N>
struct VecCodec {
    template <class V>
    static bool decode(const Json& j, V& out, const DecodeCtx& c, const std::string& p) {
        // The length must match exactly; missing components are not filled in and extra ones are
        // not ignored.
        if (!j.is_array() || j.size() != size_t(N)) {
            c.error(p, "expected an array of " + std::to_string(N) + " numbers");
            return false;
        }
        for (int i = 0; i < N; ++i) {
            float v = 0.f;
            // Components before a bad one are already written to out: [1, 2, "x"] leaves x and y
            // set. Use the value only when decode returns true.
            if (!detail::fitsFloat(j[i], v)) {
                c.error(p + "/" + std::to_string(i), "expected a float, got " + detail::jvalue(j[i]));
                return false;
            }
            out[i] = v;
        }
        return true;
    }
};
template <>
struct Codec<glm::vec2> : VecCodec<2> {
    static std::string typeName() { return "vec2"; }
    static constexpr bool hasRefs = false;
    static void resolve(glm::vec2&, const InstCtx&) {}
};
template <>
struct Codec<glm::vec3> : VecCodec<3> {
    static std::string typeName() { return "vec3"; }
    static constexpr bool hasRefs = false;
    static void resolve(glm::vec3&, const InstCtx&) {}
};
template <>
struct Codec<glm::vec4> : VecCodec<4> {
    static std::string typeName() { return "vec4"; }
    static constexpr bool hasRefs = false;
    static void resolve(glm::vec4&, const InstCtx&) {}
};
template <>
struct Codec<Color32> {
    static std::string typeName() { return "color32"; }
    static bool decode(const Json& j, Color32& out, const DecodeCtx& c, const std::string& p);
    static constexpr bool hasRefs = false;
    static void resolve(Color32&, const InstCtx&) {}
};
template <>
struct Codec<ObjectRef> {
    static std::string typeName() { return "object"; }
    static bool decode(const Json& j, ObjectRef& out, const DecodeCtx& c, const std::string& p) {
        // Null sets the flag and leaves path empty. Without the flag, resolve would look up that
        // empty path from the root.
        if (j.is_null()) {
            out.none = true;
            return true;
        }
        // Only the text is checked here. Whether the object exists is not known until resolve runs
        // against an instance.
        return Codec<std::string>::decode(j, out.path, c, p);
    }
    static constexpr bool hasRefs = true;
    static void resolve(ObjectRef& r, const InstCtx& ctx) {
        // A null reference is skipped, so its target stays empty. The path is looked up again for
        // each instance, which makes a relative path point into that copy and not into another
        // one.
        if (!r.none) r.target = ObjectHandle(resolveObjectPath(r.path, ctx));
    }
};
SceneObject* resolveObjectForComponent(const std::string& path, const InstCtx& ctx);
template <class T>
struct Codec<ComponentRef<T>> {
    static std::string typeName() { return "component"; }
    static bool decode(const Json& j, ComponentRef<T>& out, const DecodeCtx& c, const std::string& p) {
        if (j.is_null()) {
            out.none = true;
            return true;
        }
        return Codec<std::string>::decode(j, out.path, c, p);
    }
    static constexpr bool hasRefs = true;
    // Defined in class_info.h, because it calls getComponent and SceneObject is only
    // forward-declared here.
    static void resolve(ComponentRef<T>& r, const InstCtx& ctx);
};
// Shared by the resource codecs. Kind is both the word passed to the checker and the word shown in
// the error message.
template <class Ref, const char* Kind>
struct ResourceRefCodec {
    static bool decode(const Json& j, Ref& out, const DecodeCtx& c, const std::string& p) {
        // Null counts as success and leaves out untouched, so a freshly made value keeps its empty
        // path.
        if (j.is_null()) return true;
        if (!Codec<std::string>::decode(j, out.path, c, p)) return false;
        // An empty string means no resource, like null, so the checker is not asked about it.
        if (!out.path.empty() && !resourceExists(Kind, out.path)) {
            c.error(p, std::string("no ") + Kind + " \"" + out.path + "\"");
            return false;
        }
        return true;
    }
    static constexpr bool hasRefs = false;
    static void resolve(Ref&, const InstCtx&) {}
};
// Named arrays are needed because a string literal cannot be a template argument. Being inline,
// each has one address across the program, so the codec types built on them are the same
// everywhere.
inline constexpr char kTemplateKind[] = "template";
inline constexpr char kSpriteKind[] = "sprite";
inline constexpr char kClipKind[] = "clip";
template <>
struct Codec<TemplateRef> : ResourceRefCodec<TemplateRef, kTemplateKind> {
    static std::string typeName() { return "template"; }
};
template <>
struct Codec<SpriteRef> : ResourceRefCodec<SpriteRef, kSpriteKind> {
    static std::string typeName() { return "sprite"; }
};
template <>
struct Codec<ClipRef> : ResourceRefCodec<ClipRef, kClipKind> {
    static std::string typeName() { return "clip"; }
};

template <class T>
struct Codec<std::vector<T>> {
    // Nests with the element type: a list of int lists reads "int[][]".
    static std::string typeName() { return Codec<T>::typeName() + "[]"; }
    static bool decode(const Json& j, std::vector<T>& out, const DecodeCtx& c, const std::string& p) {
        if (!j.is_array()) {
            c.error(p, "expected an array, got " + detail::jtype(j));
            return false;
        }
        out.clear();
        out.reserve(j.size());
        // Decoding goes on after a bad element, so one load reports the errors of all elements.
        // Bad ones are left out, which shifts later elements down: if element 1 of 3 fails,
        // element 2 ends at index 1. The list is therefore usable only when the result is true.
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            T v{};
            if (Codec<T>::decode(j[i], v, c, p + "/" + std::to_string(i)))
                out.push_back(std::move(v));
            else
                ok = false;
        }
        return ok;
    }
    static constexpr bool hasRefs = Codec<T>::hasRefs;
    // Elements are resolved in place, so this must run on the instance's own copy of the list.
    static void resolve(std::vector<T>& v, const InstCtx& ctx) {
        if constexpr (hasRefs)
            for (auto& e : v) Codec<T>::resolve(e, ctx);
    }
};

// Field table of a record type.
template <class R>
class RecordBinder {
public:
    // One bound member with its type erased: the functions capture the member pointer, so fields
    // of different types fit in one vector.
    struct Field {
        std::string name;
        std::string typeName;
        std::function<bool(const Json&, R&, const DecodeCtx&, const std::string&)> decode;
        std::function<void(R&, const InstCtx&)> resolve;  // empty when the field holds no references
    };
    template <class M>
    RecordBinder& field(const char* name, M R::*member) {
        Field f;
        f.name = name;
        f.typeName = Codec<M>::typeName();
        f.decode = [member](const Json& j, R& r, const DecodeCtx& c, const std::string& p) {
            return Codec<M>::decode(j, r.*member, c, p);
        };
        // Left empty for types without references; callers must test it, since calling an empty
        // std::function throws.
        if constexpr (Codec<M>::hasRefs) f.resolve = [member](R& r, const InstCtx& x) { Codec<M>::resolve(r.*member, x); };
        fields_.push_back(std::move(f));
        return *this;
    }
    const std::vector<Field>& fields() const { return fields_; }
    // Built on first use and shared by all values of R. R::fields must not bind a type that
    // contains R again, even in a list: field asks for the type name at once, and that would need
    // this table while it is still being built.
    static const RecordBinder& table() {
        static const RecordBinder b = [] {
            RecordBinder b;
            R::fields(b);
            return b;
        }();
        return b;
    }

private:
    std::vector<Field> fields_;
};

template <HasRecordFields R>
struct Codec<R> {
    static std::string typeName() {
        std::string s = "{";
        // The size is 1 while only the brace is present, so the first field gets no comma: two
        // fields give "{a: int, b: float}".
        for (auto& f : RecordBinder<R>::table().fields()) s += (s.size() > 1 ? ", " : "") + f.name + ": " + f.typeName;
        return s + "}";
    }
    static bool decode(const Json& j, R& out, const DecodeCtx& c, const std::string& p) {
        if (!j.is_object()) {
            c.error(p, "expected an object, got " + detail::jtype(j));
            return false;
        }
        bool ok = true;
        auto& fields = RecordBinder<R>::table().fields();
        // Walks the keys of the JSON and not the field table, so a field absent from content is no
        // error and keeps the value it already has in out.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (auto& f : fields)
                if (f.name == it.key()) {
                    known = true;
                    // decode stands before && ok so that it still runs after an earlier failure;
                    // the other way round, later fields would be skipped and their errors lost.
                    ok = f.decode(*it, out, c, p + "/" + it.key()) && ok;
                }
            if (!known) {
                // Unknown keys fail the whole record, so a misspelt field name is reported and not
                // silently ignored.
                c.error(p + "/" + it.key(), "unknown field");
                ok = false;
            }
        }
        return ok;
    }
    static constexpr bool hasRefs = true;  // conservative: a record may hold references
    static void resolve(R& r, const InstCtx& ctx) {
        // Since hasRefs is true for every record, this also runs for records without references,
        // where each field is skipped by the test below.
        for (auto& f : RecordBinder<R>::table().fields())
            if (f.resolve) f.resolve(r, ctx);
    }
};

}  // namespace engine
