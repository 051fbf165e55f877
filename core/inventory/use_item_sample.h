#pragma once
// A marker the scene content may carry; it has no settings and does nothing.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class UseItemSample : public engine::Component {
    KISSA_COMPONENT(UseItemSample, engine::Component)
};

}  // namespace kissa
