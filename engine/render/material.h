#pragma once
// A material with named colour and float properties ("_Color", "_EmissionColor", "_Progress").
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    // Property names the shaders of the room know.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";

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
    bool hasFloat(std::string_view name) const { return floats_.count(std::string(name)) != 0; }
    const std::map<std::string, glm::vec4>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }

    // The main colour, "_Color".
    glm::vec4 color() const { return getColor(kColor); }
    void setColor(const glm::vec4& c) { setColor(kColor, c); }

    bool operator==(const Material&) const = default;

    // Shared materials are named ("Wood", "Glass"); a per-object copy keeps the name.
    std::string name;

private:
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
