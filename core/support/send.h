#pragma once
// By-name messages to a manager that must be there: a missing tagged object or a message no
// component answers is logged as an error, and the caller goes on.
#include <string_view>

#include "engine/scene/arg.h"

namespace kissa {

bool SendToTagRequired(std::string_view tag, std::string_view msg, const engine::Arg& arg = {});

}  // namespace kissa
