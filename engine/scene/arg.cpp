/*
 * Turns an argument into text by testing the held type; strings gain quotes, records show only
 * their type name, and none gives empty text.
 */
#include "engine/scene/arg.h"

namespace engine {

std::string Arg::describe() const {
    if (isInt()) return std::to_string(asInt());
    if (isBool()) return asBool() ? "true" : "false";
    if (isFloat()) return std::to_string(asFloat());
    if (isString()) return "\"" + asString() + "\"";
    if (isRecord()) return std::string("<") + std::get<std::any>(v_).type().name() + ">";
    return "";
}

}  // namespace engine
