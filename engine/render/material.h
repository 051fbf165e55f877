#pragma once
// A material with named colour and float properties ("_Color", "_EmissionColor", "_Progress").
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    glm::vec4 getColor(std::string_view name) const {
        auto it = colors_.find(std::string(name));
        return it == colors_.end() ? glm::vec4(1.f) : it->second;
    }
    void setColor(std::string_view name, const glm::vec4& c) { colors_[std::string(name)] = c; }
    bool hasColor(std::string_view name) const { return colors_.count(std::string(name)) != 0; }
    float getFloat(std::string_view name) const {
        auto it = floats_.find(std::string(name));
        return it == floats_.end() ? 0.f : it->second;
    }
    void setFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }

    // Shared materials are named ("Wood", "Glass"); a per-object copy keeps the name.
    std::string name;

private:
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
