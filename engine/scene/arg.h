/*
 * Holds one message argument in a variant whose first alternative means nothing was given. The
 * constructors pick the alternative from the C++ type, the is-tests tell which one is held, and
 * the as-readers return it without converting. A struct goes in type-erased through std::any, so a
 * receiver must ask for the same type that was stored.
 */
#pragma once
// The one optional argument of a by-name message: nothing, an int, a bool,
// a float, a string, or a small record (any copyable struct).
#include <any>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class Arg {
public:
    Arg() = default;
    Arg(int v) : v_(v) {}
    Arg(bool v) : v_(v) {}
    Arg(float v) : v_(v) {}
    Arg(double v) : v_(float(v)) {}
    // Without this overload a string literal would become a bool, since the built-in
    // pointer-to-bool conversion beats building a std::string.
    Arg(const char* v) : v_(std::string(v)) {}
    Arg(std::string v) : v_(std::move(v)) {}
    template <class R, class = std::enable_if_t<std::is_class_v<std::decay_t<R>> &&
                                                !std::is_same_v<std::decay_t<R>, Arg> &&
                                                !std::is_same_v<std::decay_t<R>, std::string>>>
    Arg(R&& record) : v_(std::any(std::forward<R>(record))) {}

    bool isNone() const { return v_.index() == 0; }
    bool isInt() const { return std::holds_alternative<int>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isFloat() const { return std::holds_alternative<float>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isRecord() const { return std::holds_alternative<std::any>(v_); }

    // std::get throws std::bad_variant_access when another alternative is held, so test with isInt
    // first.
    int asInt() const { return std::get<int>(v_); }
    bool asBool() const { return std::get<bool>(v_); }
    float asFloat() const { return std::get<float>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    template <class R>
    const R* record() const {
        // Gives null when the record is of another type; asking for a base class of the stored
        // type does not match either.
        if (auto* a = std::get_if<std::any>(&v_)) return std::any_cast<R>(a);
        return nullptr;
    }

    // For logs and dumps.
    std::string describe() const;

private:
    std::variant<std::monostate, int, bool, float, std::string, std::any> v_;
};

}  // namespace engine
