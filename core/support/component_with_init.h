#pragma once
// A component with a one-time initialisation that runs on first need, not at creation.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class ComponentWithInit : public engine::Component {
    KISSA_COMPONENT(ComponentWithInit, engine::Component)
public:
    // Runs Init once; later calls do nothing.
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }
    bool isInitialized() const { return _isInitialized; }

protected:
    virtual void Init() {}
    void awake() override {}

private:
    bool _isInitialized = false;
};

}  // namespace kissa
